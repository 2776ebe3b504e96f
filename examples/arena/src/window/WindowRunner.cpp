#include "window/WindowRunner.h"

#include "game/GameRules.h"
#include "game/GameScene.h"
#include "window/Renderer.h"

#include "vantorel/common/engine/FPSDisplay.h"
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
#include <string>

namespace Arena {

using namespace Vantorel;

namespace {

constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 800;
constexpr float HudHeight = 40.0f;
constexpr float MaxFrameTime = 0.1f; // seconds; a longer frame (a stall) is stepped as this
constexpr float FontSize = 17.0f;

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
        ImGui::StyleColorsDark();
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

/// What the player can do with the keyboard.
struct Controls {
    bool quit = false;
    bool paused = false;
    bool showLabels = true;

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            quit = true;
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            switch (event.key.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_q:
                quit = true;
                break;
            case SDLK_SPACE:
                paused = !paused;
                break;
            case SDLK_l:
                showLabels = !showLabels;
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
    const char* keys = "Space pause   L labels   Esc quit";
    const float width = ImGui::CalcTextSize(keys).x;
    list.AddText({ImGui::GetIO().DisplaySize.x - width - 12.0f, 10.0f}, IM_COL32(160, 160, 160, 255), keys);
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

    Renderer renderer(game);
    Controls controls;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double stepSeconds = 0.0; // game steps
    double drawSeconds = 0.0; // drawing, up to the swap
    long frames = 0;
    while (!controls.quit) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            ImGui_ImplSDL2_ProcessEvent(&event);
            controls.Handle(event);
        }
        const auto now = Clock::now();
        const float frameTime = std::min(std::chrono::duration<float>(now - last).count(), MaxFrameTime);
        last = now;
        game.GetScene().GetTime().SetTimeScale(controls.paused ? 0.0f : 1.0f);
        game.Step(frameTime);
        const auto stepped = Clock::now();
        stepSeconds += std::chrono::duration<double>(stepped - now).count();
        ++frames;

        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        ImDrawList& list = *ImGui::GetBackgroundDrawList();
        renderer.Draw(list, {8.0f, HudHeight}, {display.x - 16.0f, display.y - HudHeight - 8.0f},
                      controls.showLabels);
        DrawHud(list, game, fpsText, controls);
        ImGui::Render();
        glViewport(0, 0, static_cast<int>(display.x), static_cast<int>(display.y));
        glClearColor(0.09f, 0.10f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window.Get());
        drawSeconds += std::chrono::duration<double>(Clock::now() - stepped).count();
        // Without a vertical sync (a virtual display) keep to about 60 frames a second.
        const double spent = std::chrono::duration<double>(Clock::now() - now).count();
        if (spent < 1.0 / 60) {
            SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000.0));
        }
    }
    const double perFrame = frames > 0 ? 1000.0 / static_cast<double>(frames) : 0.0; // milliseconds
    std::fprintf(stderr, "arena: %ld frames; on average a game step took %.3f ms and drawing %.3f ms\n",
                 frames, stepSeconds * perFrame, drawSeconds * perFrame);
    return 0;
}

} // namespace Arena
