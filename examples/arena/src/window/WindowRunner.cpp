#include "window/WindowRunner.h"

#include "game/DocumentFile.h"
#include "game/GameRules.h"
#include "game/GameScene.h"
#include "window/EditorHost.h"
#include "window/KeyTaps.h"
#include "window/Renderer.h"

#include "vantorel/common/engine/FPSDisplay.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/editor/root/CognaraRuntimeEditor.h"
#include "vantorel/platform/scene/Keyboard.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/TextLabel.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace Arena {

using namespace Vantorel;

namespace {

constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 800;
constexpr float HudHeight = 40.0f;
constexpr float MaxFrameTime = 0.1f; // seconds; a longer frame (a stall) is stepped as this
constexpr float FontSize = 17.0f;
constexpr float Margin = 8.0f;
// The editor beside the level takes this share of the window's width, at least room for the panes
// its Intelligence tab opens side by side, and never more than MaxEditorShare, so that the level
// stays in view.
constexpr float EditorShare = 0.6f;
constexpr float MinEditorWidth = 860.0f; // pixels
constexpr float MaxEditorShare = 0.75f;

/// A proper font when the system has one, else ImGui's own.
void LoadFont(ImGuiIO& io) {
    const char* const candidates[] = {
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
        "/usr/share/fonts/truetype/roboto/hinted/Roboto-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const char* path : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error) &&
            io.Fonts->AddFontFromFileTTF(path, FontSize) != nullptr) {
            return;
        }
    }
    io.Fonts->AddFontDefault();
}

/// SDL, the OpenGL context and ImGui, set up together and torn down in reverse.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    /// False, with the reason on standard error, when any part fails.
    bool Open() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
            return Fail("SDL could not start its video");
        }
        sdlStarted_ = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow("Arena", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth,
                                   WindowHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ == nullptr) {
            return Fail("no window");
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_ == nullptr) {
            return Fail("no OpenGL context");
        }
        SDL_GL_MakeCurrent(window_, context_);
        SDL_GL_SetSwapInterval(1);
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr; // nothing written next to the game
        // Light, since the editor draws its views on a white background; fields a shade darker, with
        // an outline, so that they stand out on it.
        ImGui::StyleColorsLight();
        ImGui::GetStyle().Colors[ImGuiCol_FrameBg] = ImVec4(0.90f, 0.91f, 0.93f, 1.0f);
        ImGui::GetStyle().FrameBorderSize = 1.0f;
        LoadFont(io);
        imguiStarted_ =
            ImGui_ImplSDL2_InitForOpenGL(window_, context_) && ImGui_ImplOpenGL3_Init("#version 130");
        return imguiStarted_ || Fail("ImGui could not start on OpenGL");
    }

    void Close() {
        if (imguiStarted_) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            imguiStarted_ = false;
        }
        if (ImGui::GetCurrentContext() != nullptr) {
            ImGui::DestroyContext();
        }
        if (context_ != nullptr) {
            SDL_GL_DeleteContext(context_);
            context_ = nullptr;
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        if (sdlStarted_) {
            SDL_Quit();
            sdlStarted_ = false;
        }
    }

    [[nodiscard]] SDL_Window* Get() const { return window_; }

private:
    static bool Fail(const char* what) {
        std::fprintf(stderr, "arena: %s (%s)\n", what, SDL_GetError());
        return false;
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool sdlStarted_ = false;
    bool imguiStarted_ = false;
};

/// What the scene's components read of the keyboard (Escape, for the editor), fed from the window's
/// events. Escape pressed while text is being typed only ends the typing.
class WindowKeyboard final : public Platform::Keyboard {
public:
    void BeginFrame() { escape_ = false; }
    void Handle(const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_ESCAPE &&
            !ImGui::GetIO().WantTextInput) {
            escape_ = true;
        }
    }
    [[nodiscard]] bool WasPressedThisFrame(Platform::KeyCode key) const override {
        return key == Platform::KeyCode::Escape && escape_;
    }

private:
    bool escape_ = false;
};

/// What the player can do with the keyboard and the mouse. Keys typed into the editor's fields are
/// the editor's.
struct Controls {
    bool quit = false;
    bool escape = false; // this frame: quits unless it closed the editor
    bool paused = false;
    bool showLabels = true;
    std::optional<ImVec2> click; // this frame; the level's unless the editor's window is under it

    void BeginFrame() {
        escape = false;
        click.reset();
    }

    void Handle(const SDL_Event& event) {
        const ImGuiIO& io = ImGui::GetIO();
        if (event.type == SDL_QUIT) {
            quit = true;
        } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            click = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && !io.WantTextInput) {
            switch (event.key.keysym.sym) {
            case SDLK_ESCAPE:
                escape = true;
                break;
            case SDLK_q:
                quit = !io.WantCaptureKeyboard;
                break;
            case SDLK_SPACE:
                paused = paused != !io.WantCaptureKeyboard;
                break;
            case SDLK_l:
                showLabels = showLabels != !io.WantCaptureKeyboard;
                break;
            default:
                break;
            }
        }
    }
};

void DrawHud(ImDrawList& list, const GameScene& game, const Platform::TextLabel& fps,
             const Controls& controls) {
    std::string line = fps.GetText();
    if (const GameRules* rules = game.GetRules()) {
        line += "    loot taken home: " + std::to_string(rules->GetStolenCount()) +
                "    thieves caught: " + std::to_string(rules->GetCaughtCount());
    }
    if (controls.paused) {
        line += "    PAUSED";
    }
    list.AddText({12.0f, 10.0f}, IM_COL32(235, 235, 235, 255), line.c_str());
    const char* keys = "Click an agent to edit it   Space pause   L labels   Esc close / quit";
    const float width = ImGui::CalcTextSize(keys).x;
    list.AddText({ImGui::GetIO().DisplaySize.x - width - 12.0f, 10.0f}, IM_COL32(160, 160, 160, 255), keys);
}

/// Frame pacing and the ImGui frame around what the caller draws.
class FrameLoop {
public:
    explicit FrameLoop(Window& window)
        : window_(window)
        , last_(Clock::now()) {}

    /// The real time since the last frame, in seconds, cut to MaxFrameTime.
    float BeginFrame() {
        frameStart_ = Clock::now();
        const float frameTime =
            std::min(std::chrono::duration<float>(frameStart_ - last_).count(), MaxFrameTime);
        last_ = frameStart_;
        return frameTime;
    }

    void BeginDrawing() {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
    }

    void EndDrawing() {
        ImGui::Render();
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        glViewport(0, 0, static_cast<int>(display.x), static_cast<int>(display.y));
        glClearColor(0.09f, 0.10f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window_.Get());
        // Without a vertical sync (a virtual display) keep to about 60 frames a second.
        const double spent = std::chrono::duration<double>(Clock::now() - frameStart_).count();
        if (spent < 1.0 / 60) {
            SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000.0));
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    Window& window_;
    Clock::time_point last_;
    Clock::time_point frameStart_;
};

/// The key releases that KeyTaps held back from the last frame reach Dear ImGui first.
void HandHeldReleasesToImGui(KeyTaps& keyTaps) {
    for (const SDL_Event& held : keyTaps.BeginFrame()) {
        ImGui_ImplSDL2_ProcessEvent(&held);
    }
}

/// A click on an agent that may be presented opens its running intelligence; on another one, it
/// switches.
void OpenClickedAgent(const Renderer& renderer, ImVec2 click, EditorHost& editor) {
    Platform::SceneObject* agent = renderer.FindAgentAt(click);
    if (agent == nullptr || agent->GetComponent<Cognara::UI::CognaraRuntimeEditorPresenter>() == nullptr) {
        return;
    }
    const auto* controller = agent->GetComponent<Cognara::UtilityAgentController>();
    if (Cognara::CognaraAsset* runningCopy = controller->GetAsset().get()) {
        editor.Show(*runningCopy, agent->GetName() + " (running)");
    }
}

/// The agent whose running copy is open, for the renderer's mark; null for none.
const Platform::SceneObject* FindShownAgent(const GameScene& game, EditorHost& editor) {
    const Cognara::CognaraAsset* shown = editor.GetShownAsset();
    if (shown == nullptr) {
        return nullptr;
    }
    for (const auto& agent : game.GetAgents()) {
        if (agent.Get() != nullptr && agent->GetAsset().get() == shown) {
            return agent->GetSceneObject();
        }
    }
    return nullptr;
}

} // namespace

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::optional<int> RunWindow(GameScene& game) {
    Window window;
    if (!window.Open()) {
        return std::nullopt;
    }
    // The frame-rate display: the engine's own component, drawn by the HUD.
    Platform::SceneObject& fpsObject = game.GetScene().CreateObject("FPS");
    auto& fpsText = fpsObject.AddComponent<Platform::TextLabel>();
    fpsObject.AddComponent<Common::FPSDisplay>();
    for (const auto& agent : game.GetAgents()) {
        if (Platform::SceneObject* object = agent.Get() != nullptr ? agent->GetSceneObject() : nullptr) {
            object->AddComponent<Cognara::UI::CognaraRuntimeEditorPresenter>();
        }
    }
    WindowKeyboard keyboard;
    game.GetScene().SetKeyboard(&keyboard);
    EditorHost editor(game.GetScene());

    Renderer renderer(game);
    Controls controls;
    KeyTaps keyTaps;
    FrameLoop loop(window);
    using Clock = std::chrono::steady_clock;
    double stepSeconds = 0.0; // game steps
    double drawSeconds = 0.0; // drawing, up to the swap
    long frames = 0;
    while (!controls.quit) {
        keyboard.BeginFrame();
        controls.BeginFrame();
        HandHeldReleasesToImGui(keyTaps);
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (keyTaps.Admit(event)) {
                ImGui_ImplSDL2_ProcessEvent(&event);
            }
            keyboard.Handle(event);
            controls.Handle(event);
        }
        const bool editorWasOpen = editor.IsVisible();
        const float frameTime = loop.BeginFrame();
        const auto now = Clock::now();
        game.GetScene().GetTime().SetTimeScale(controls.paused ? 0.0f : 1.0f);
        game.Step(frameTime); // Escape closes the editor here
        controls.quit = controls.quit || (controls.escape && !editorWasOpen);
        const auto stepped = Clock::now();
        stepSeconds += std::chrono::duration<double>(stepped - now).count();
        ++frames;

        loop.BeginDrawing();
        // Only now does Dear ImGui know what lies under the mouse where it is this frame.
        if (controls.click && !ImGui::GetIO().WantCaptureMouse) {
            OpenClickedAgent(renderer, *controls.click, editor);
        }
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        const float editorWidth =
            std::min(std::max(display.x * EditorShare, MinEditorWidth), display.x * MaxEditorShare);
        const float levelWidth = editor.IsVisible() ? display.x - editorWidth : display.x;
        ImDrawList& list = *ImGui::GetBackgroundDrawList();
        renderer.SetMarked(FindShownAgent(game, editor));
        renderer.Draw(list, {Margin, HudHeight}, {levelWidth - 2.0f * Margin, display.y - HudHeight - Margin},
                      controls.showLabels);
        DrawHud(list, game, fpsText, controls);
        editor.Draw({levelWidth, HudHeight},
                    {display.x - levelWidth - Margin, display.y - HudHeight - Margin});
        loop.EndDrawing();
        drawSeconds += std::chrono::duration<double>(Clock::now() - stepped).count();
    }
    game.GetScene().SetKeyboard(nullptr);
    const double perFrame = frames > 0 ? 1000.0 / static_cast<double>(frames) : 0.0; // milliseconds
    std::fprintf(stderr, "arena: %ld frames; on average a game step took %.3f ms and drawing %.3f ms\n",
                 frames, stepSeconds * perFrame, drawSeconds * perFrame);
    return 0;
}

std::optional<int> RunEditorWindow(DocumentFile& file) {
    Window window;
    if (!window.Open()) {
        return std::nullopt;
    }
    // No game: the editor's changes are recorded into the document as they are made.
    Platform::Scene scene;
    scene.GetTime().SetPlaying(false);
    WindowKeyboard keyboard;
    scene.SetKeyboard(&keyboard);
    EditorHost editor(scene);
    editor.Show(file.GetAsset(), file.GetPath().filename().string() +
                                     "   (Escape or closing the window ends; changes are stored)");

    KeyTaps keyTaps;
    FrameLoop loop(window);
    bool quit = false;
    while (!quit) {
        keyboard.BeginFrame();
        HandHeldReleasesToImGui(keyTaps);
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (keyTaps.Admit(event)) {
                ImGui_ImplSDL2_ProcessEvent(&event);
            }
            keyboard.Handle(event);
            quit = quit || event.type == SDL_QUIT;
        }
        scene.Step(loop.BeginFrame()); // Escape closes the editor here
        quit = quit || !editor.IsVisible();

        loop.BeginDrawing();
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        editor.Draw({0.0f, 0.0f}, display);
        loop.EndDrawing();
    }
    editor.Hide();
    scene.SetKeyboard(nullptr);
    return 0;
}

} // namespace Arena
