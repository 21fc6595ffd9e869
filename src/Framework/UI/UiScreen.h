#pragma once

#include "Engine/Audio/SoundClip.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/BackButton/IBackButtonHandler.h"
#include "Framework/Singletons/ScriptableSingleton.h"
#include "Framework/UI/IScreen.h"
#include "Framework/UI/ITransitShadow.h"
#include "Framework/UI/UiCamera.h"
#include "Framework/UI/UiScreenLayout.h"
#include "Sound/SoundQuibger.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <functional>
#include <string>
#include <utility>

namespace ZorvTools::UI {

/// Base of every full screen. A screen lives alone on a root object of the scene named after its type's short name;
/// Show loads that scene on top of the others and hands the screen its input, Close unloads it and hands the result
/// to ScreenClosed once the scene is gone. The records are values: a default-made one is the empty record.
/// TScreen is the deriving screen. Register the base and the screen in the screen's source file:
/// REGISTER_COMPONENT(MyScreen::ScreenBase, Component); REGISTER_COMPONENT(MyScreen, MyScreen::ScreenBase);
template <class TScreen, class TParameters, class TResult>
class UiScreen : public Component, public IScreen, public IBackButtonHandler {
public:
    using ScreenBase = UiScreen;
    using Parameters = TParameters;
    using Result = TResult;

    static void Describe(Fields<UiScreen>& fields) {
        fields.Add("_excludeFromLayout", &UiScreen::_excludeFromLayout);
        fields.Add("_canvas", &UiScreen::_canvas);
        fields.Add("_rootGroup", &UiScreen::_rootGroup);
        fields.Add("_openedSfx", &UiScreen::_openedSfx);
    }

    /// Opens a TScreen. callback gets the result after the screen's scene is gone; transitCallback runs just before
    /// the load is asked for; shownCallback runs once the screen has shown. With showTransitShadow the installed
    /// shadow covers a blocking load; otherwise the scene loads over the next frames. A missing scene, or one
    /// without a TScreen on a root, opens nothing and calls nothing back.
    static void Show(TParameters parameters = {}, std::function<void(TResult)> callback = {},
                     bool showTransitShadow = false, std::function<void()> transitCallback = {},
                     std::function<void(TScreen&)> shownCallback = {}) {
        auto open = [parameters = std::move(parameters), callback = std::move(callback), showTransitShadow,
                     transitCallback = std::move(transitCallback), shownCallback = std::move(shownCallback)]() {
            if (transitCallback)
                transitCallback();
            std::string name = ShortTypeName(typeid(TScreen));
            UiScreenLayout::WhenSceneLoaded(
                name, [=](Scene& scene) { Opened(scene, parameters, callback, showTransitShadow, shownCallback); });
            if (!showTransitShadow) {
                World::Current().LoadSceneAsync(name);
                return;
            }
            // A scene that cannot be built is logged as the engine logs a failed load over frames.
            try {
                World::Current().LoadScene(name);
            } catch (const std::exception& error) {
                UiScreenLayout::ForgetSceneLoaded(name);
                Log::Exception(error, "loading the scene " + name);
            }
        };
        if (ITransitShadow* shadow = showTransitShadow ? TransitShadow() : nullptr)
            shadow->ShowTransitShadow(0.0f, std::move(open));
        else
            open();
    }

    /// The sorting order of the screen's canvas; 0 without a canvas.
    int Order() const override { return _canvas.Get() ? _canvas->Order() : 0; }
    void SetOrder(int order) override {
        if (Canvas* canvas = _canvas.Get())
            canvas->SetOrder(order);
    }
    /// The plane distance of the screen's canvas; 0 without a canvas.
    float PlaneDistance() const override { return _canvas.Get() ? _canvas->Distance() : 0.0f; }
    void SetPlaneDistance(float distance) override {
        if (Canvas* canvas = _canvas.Get())
            canvas->SetDistance(distance);
    }

    /// Leaves the press as the chain left it; screens decide here what the back key does.
    void OnBackButtonPressed(IBackButtonPressedEventArgs&) override {}

    /// Raised once, when closing starts.
    Event<TScreen&> ScreenClosing;
    /// Raised once with the result after the screen's scene has been unloaded, so handlers bound to the screen
    /// itself are not called. Show replaces the subscribers added before the screen loaded.
    Event<TResult> ScreenClosed;

protected:
    /// Runs when the scene has loaded, with input off; a screen builds its view and calls this base once its
    /// entrance is done, which turns input on, runs the shown callback once and plays the opening sound.
    virtual void OnLoaded(TParameters) {
        SetInputActive(true);
        if (_screenShown) {
            auto shown = std::move(_screenShown);
            _screenShown = nullptr;
            shown(static_cast<TScreen&>(*this));
        }
        if (_openedSfx.Get())
            if (auto* sound = Quib::SoundQuibger::SoundQuibger::Instance())
                sound->PlaySfx(_openedSfx, Quib::SoundQuibger::SoundQuibger::DuckType::MusicOnly);
    }

    /// Starts closing and unloads the screen's scene; ScreenClosed follows when it is gone. Acts once.
    virtual void Close(TResult result = {}) {
        if (_isCloseRequested)
            return;
        _isCloseRequested = true;
        ClosingStarted();
        Scene* scene = Owner().GetScene();
        if (!scene)
            return;
        Event<TResult> closed = ScreenClosed;
        UiScreenLayout::WhenSceneUnloaded(
            *scene, [closed, callback = std::move(_closedCallback), result = std::move(result)]() mutable {
                if (callback)
                    callback(result);
                closed.Raise(result);
            });
        World::Current().UnloadSceneAsync(*scene);
    }

    /// The first call turns input off and raises ScreenClosing; later calls do nothing.
    void ClosingStarted() {
        if (_isClosingInvoked)
            return;
        _isClosingInvoked = true;
        SetInputActive(false);
        ScreenClosing.Raise(static_cast<TScreen&>(*this));
    }

    /// Switches the root group's interactable flag; without a root group it warns and changes nothing.
    void SetInputActive(bool value) {
        if (UiGroup* group = _rootGroup.Get())
            group->SetInteractable(value);
        else
            Log::Warning("{} doesn't have Root Group! PLease, fix!", Owner().Name());
    }

    /// Takes the object's canvas when none is set, draws it through the interface camera and stacks the screen.
    void OnEnable() override {
        if (!_canvas.Get())
            _canvas = Owner().GetComponent<Canvas>();
        if (Canvas* canvas = _canvas.Get()) {
            canvas->SetMode(CanvasMode::Camera);
            UiCamera* camera = UiCamera::Instance();
            canvas->SetCamera(camera ? camera->GetCamera() : Ref<::Camera>{});
        }
        if (!_excludeFromLayout)
            UiScreenLayout::AddScreen(*this);
    }

    /// Takes the screen out of the layout and the back-button chain.
    void OnDisable() override {
        if (!_excludeFromLayout)
            UiScreenLayout::RemoveScreen(*this);
    }

    bool _excludeFromLayout = false;
    Ref<Canvas> _canvas;
    Ref<UiGroup> _rootGroup;
    Ref<SoundClip> _openedSfx;
    std::function<void(TScreen&)> _screenShown; ///< one-shot, run by the base OnLoaded
    bool _isClosingInvoked = false;

private:
    static void Opened(Scene& scene, const TParameters& parameters, const std::function<void(TResult)>& callback,
                       bool showTransitShadow, const std::function<void(TScreen&)>& shownCallback) {
        for (const auto& root : scene.Roots()) {
            TScreen* screen = root->GetComponent<TScreen>();
            if (!screen)
                continue;
            UiScreen& base = *screen;
            base.AddShown(shownCallback);
            base.ScreenClosed.Clear();
            base._closedCallback = callback;
            base.SetInputActive(false);
            World::Guard(base, "OnLoaded", [&] { base.OnLoaded(parameters); });
            if (showTransitShadow)
                Quib::Extensions::Delayed(
                    base,
                    [] {
                        if (ITransitShadow* shadow = TransitShadow())
                            shadow->HideTransitShadow();
                    },
                    0.01f);
            return;
        }
    }

    void AddShown(std::function<void(TScreen&)> shown) {
        if (!shown)
            return;
        if (!_screenShown) {
            _screenShown = std::move(shown);
            return;
        }
        _screenShown = [first = std::move(_screenShown), second = std::move(shown)](TScreen& screen) {
            first(screen);
            second(screen);
        };
    }

    std::function<void(TResult)> _closedCallback; ///< the caller's, run first after the scene is gone
    bool _isCloseRequested = false;
};

} // namespace ZorvTools::UI
