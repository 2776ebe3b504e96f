/*
 * Checks a container of named items, the link an item keeps to its container, and a reference that
 * finds an item by name. A change passes along a fixed path: the container updates itself, tells
 * the item, then its own hook, then the subscribers; the shelf and book below write these steps
 * into a shared log. Items are held by shared pointers, so a removed book lives on with whoever
 * still holds it, while a link back to a container ends with that container.
 */
#include "vantorel/common/containers/ItemContainer.h"
#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/common/containers/ItemReference.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Common {
namespace {

class Book;

/// Records the order in which items, hooks and subscribers hear of changes.
using Log = std::vector<std::string>;

class Shelf : public ItemContainer<Book> {
public:
    explicit Shelf(Log* log = nullptr)
        : log_(log) {}

protected:
    void OnItemAdded(const ItemPtr& item) override;
    void OnItemRemoved(const ItemPtr& item) override;

private:
    // Not owned and must outlive the shelf; null turns recording off.
    Log* log_;
};

// Takes the same items as Shelf but is not the container class that Book names, a difference the
// ContainerItem test needs.
class OtherShelf : public ItemContainer<Book> {
public:
    OtherShelf() = default;
};

class Book : public ContainerItem<Shelf> {
public:
    explicit Book(Log* log = nullptr)
        : log_(log) {}

protected:
    void OnItemAdded() override {
        if (log_ != nullptr) {
            log_->push_back("book added as " + GetName());
        }
    }
    void OnItemRemoved() override {
        if (log_ != nullptr) {
            log_->push_back("book removed");
        }
    }

private:
    Log* log_;
};

// Defined after Book, because GetName needs the complete class and Shelf is declared while Book is
// only announced.
void Shelf::OnItemAdded(const ItemPtr& item) {
    if (log_ != nullptr) {
        log_->push_back("shelf added " + item->GetName());
    }
}

void Shelf::OnItemRemoved(const ItemPtr& item) {
    if (log_ != nullptr) {
        log_->push_back("shelf removed " + item->GetName());
    }
}

std::string NamesOf(const std::vector<std::shared_ptr<Book>>& items) {
    std::string names;
    for (const auto& item : items) {
        names += item->GetName();
    }
    return names;
}

std::shared_ptr<Book> AddBook(Shelf& shelf, const std::string& name) {
    auto book = std::make_shared<Book>();
    EXPECT_TRUE(shelf.TryAddItem(name, book));
    return book;
}

TEST(ItemContainer, KeepsTheOrderOfAddingAndRefusesEmptyAndTakenNames) {
    Shelf shelf;
    auto a = AddBook(shelf, "A");
    AddBook(shelf, "B");
    AddBook(shelf, "C");

    auto refused = std::make_shared<Book>();
    // A name of its own would show it if a refused add overwrote the name.
    refused->SetName("own");
    EXPECT_FALSE(shelf.TryAddItem("", refused));
    EXPECT_FALSE(shelf.TryAddItem("A", refused));
    EXPECT_EQ(NamesOf(shelf.GetItems()), "ABC");
    EXPECT_EQ(shelf.GetItem("A"), a.get());
    EXPECT_FALSE(refused->IsInContainer());
    EXPECT_EQ(refused->GetName(), "own"); // a refused item hears nothing

    EXPECT_FALSE(shelf.Contains(""));
    EXPECT_FALSE(shelf.Contains("a")); // names compare exactly
    EXPECT_THROW((void)shelf.TryAddItem("D", nullptr), std::invalid_argument);
}

TEST(ItemContainer, RemovedItemsAreUnreachableAndComeBackLast) {
    Shelf shelf;
    AddBook(shelf, "A");
    auto b = AddBook(shelf, "B");
    AddBook(shelf, "C");

    std::shared_ptr<Book> removed;
    ASSERT_TRUE(shelf.TryRemoveItem("B", removed));
    EXPECT_EQ(removed, b);
    EXPECT_EQ(NamesOf(shelf.GetItems()), "AC");
    EXPECT_EQ(shelf.GetCount(), 2);
    EXPECT_FALSE(shelf.Contains("B"));
    EXPECT_EQ(shelf.GetItem("B"), nullptr);
    // Filled beforehand, so the null afterwards proves that a miss clears the out parameter.
    std::shared_ptr<Book> found = b;
    EXPECT_FALSE(shelf.TryGetItem("B", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(b->IsInContainer());
    EXPECT_EQ(b->GetName(), "B"); // the name stays

    // The name is free again, and the book goes to the end, giving ACB, not back to its former
    // place.
    ASSERT_TRUE(shelf.TryAddItem("B", b));
    EXPECT_EQ(NamesOf(shelf.GetItems()), "ACB");

    removed = b;
    EXPECT_FALSE(shelf.TryRemoveItem("X", removed));
    EXPECT_EQ(removed, nullptr);
    EXPECT_FALSE(shelf.TryRemoveItem("", removed));
}

TEST(ItemContainer, TellsTheItemThenTheHookThenTheSubscribers) {
    // Declared first so that it is destroyed last: the shelf and the book keep raw pointers to it.
    Log log;
    Shelf shelf(&log);
    auto book = std::make_shared<Book>(&log);
    auto added = shelf.ItemAdded().Subscribe([&](const std::shared_ptr<Book>& item) {
        // Contains is asked inside the callback, so the log shows that subscribers hear of a
        // change after it has taken effect.
        log.push_back("event added " + item->GetName() + (shelf.Contains("A") ? " (held)" : " (not held)"));
    });
    auto removed = shelf.ItemRemoved().Subscribe([&](const std::shared_ptr<Book>& item) {
        log.push_back("event removed " + item->GetName() + (shelf.Contains("A") ? " (held)" : " (not held)"));
    });

    ASSERT_TRUE(shelf.TryAddItem("A", book));
    ASSERT_TRUE(shelf.TryRemoveItem("A"));
    const Log expected{"book added as A", "shelf added A",   "event added A (held)",
                       "book removed",    "shelf removed A", "event removed A (not held)"};
    EXPECT_EQ(log, expected);
}

TEST(ContainerItem, KeepsOnlyAContainerOfItsOwnClassAndOnlyWhileItLives) {
    auto book = std::make_shared<Book>();
    {
        OtherShelf other;
        // The add succeeds and sets the name, but the link is typed for Shelf and stays null.
        ASSERT_TRUE(other.TryAddItem("Elsewhere", book));
        EXPECT_EQ(book->GetContainer(), nullptr);
        EXPECT_FALSE(book->IsInContainer());
        EXPECT_EQ(book->GetName(), "Elsewhere");
    }
    {
        Shelf shelf;
        ASSERT_TRUE(shelf.TryAddItem("Here", book));
        EXPECT_EQ(book->GetContainer(), &shelf);
        EXPECT_TRUE(book->IsInContainer());

        book->SetName("Renamed"); // stores the text only: the shelf keeps the old key
        EXPECT_TRUE(shelf.Contains("Here"));
        EXPECT_FALSE(shelf.Contains("Renamed"));
    }
    EXPECT_EQ(book->GetContainer(), nullptr); // the shelf is gone
    EXPECT_FALSE(book->IsInContainer());
}

TEST(ItemReference, LooksUpOnFirstUseAndKeepsWhatItFound) {
    Shelf shelf;
    ItemReference<Book, Shelf> reference("A", &shelf);
    EXPECT_EQ(reference.GetItem(), nullptr); // a miss is not remembered...
    auto a = AddBook(shelf, "A");
    EXPECT_EQ(reference.GetItem(), a); // ...so the next use finds the new item

    ASSERT_TRUE(shelf.TryRemoveItem("A"));
    EXPECT_EQ(reference.GetItem(), a); // kept after removal
    reference.SetName("A");            // the same text: no new lookup
    EXPECT_EQ(reference.GetItem(), a);

    auto b = AddBook(shelf, "B");
    // A new name drops the kept A; a new container does the same, which is why the lookup further
    // down yields the other shelf's B.
    reference.SetName("B");
    EXPECT_EQ(reference.GetItem(), b);

    Shelf other;
    auto otherB = AddBook(other, "B");
    reference.SetContainer(&other);
    EXPECT_EQ(reference.GetItem(), otherB);
    reference.SetName("");
    EXPECT_EQ(reference.GetItem(), nullptr);
}

TEST(ItemReference, KeepsItsItemAliveAndForgetsADestroyedContainer) {
    ItemReference<Book, Shelf> reference;
    EXPECT_EQ(reference.GetItem(), nullptr);
    // Watches without owning, so the book's survival after the block is due to the reference
    // alone.
    std::weak_ptr<Book> watched;
    {
        Shelf shelf;
        watched = AddBook(shelf, "A");
        reference.SetContainer(&shelf);
        // GetItem is not called while the shelf lives, so the book has to be fetched as the name
        // is set, with the container already known.
        reference.SetName("A");
    }
    EXPECT_EQ(reference.GetContainer(), nullptr);
    // Asserted first, because an expired weak pointer locks to null and two nulls would pass the
    // next check.
    ASSERT_NE(reference.GetItem(), nullptr);
    EXPECT_EQ(reference.GetItem(), watched.lock());
}

} // namespace
} // namespace Vantorel::Common
