#pragma once

#include "Framework/UI/IScreen.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

class Scene;

namespace ZorvTools::UI {

/// The open screens of the run: each newly opened one draws above and in front of every open one and becomes the
/// topmost back-button handler.
class UiScreenLayout {
public:
    /// The order above which screens are stacked; 0 until the game sets it.
    static int OrderStart();
    static void SetOrderStart(int order);
    /// Plane distance of the first stacked screen; -50 until the game sets it.
    static float UiPlaneStart();
    static void SetUiPlaneStart(float distance);
    /// Plane distance added per order step above OrderStart; -1 until the game sets it.
    static float UiPlaneDistance();
    static void SetUiPlaneDistance(float distance);

    /// Open screens in the order they registered.
    static std::span<IScreen* const> Screens();

    /// OrderStart with no screen open, else the larger of it and the highest open order.
    static int GetMaxOrder();
    /// Stacks the screen above the open ones and puts it on top of the back-button chain; the screen must be an
    /// IBackButtonHandler.
    static void AddScreen(IScreen& screen);
    /// Takes the screen's first entry off the list and its topmost entry off the back-button chain.
    static void RemoveScreen(IScreen& screen);

    /// The first open screen that is a T, or nullptr.
    template <class T>
    static T* FindScreen() {
        for (IScreen* screen : Screens())
            if (T* typed = dynamic_cast<T*>(screen))
                return typed;
        return nullptr;
    }

    /// Runs action once, at the first load of a scene of that name; other scenes leave it waiting.
    static void WhenSceneLoaded(std::string name, std::function<void(Scene&)> action);
    /// Drops the latest action waiting for a scene of that name, as when its load has failed.
    static void ForgetSceneLoaded(const std::string& name);
    /// Runs action once, when that scene has been unloaded. The scene is only compared, never read.
    static void WhenSceneUnloaded(const Scene& scene, std::function<void()> action);
};

} // namespace ZorvTools::UI
