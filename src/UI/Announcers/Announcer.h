#pragma once

#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

class Text;
class UiGroup;

/// One big praising phrase in the middle of the screen.
class Announcer : public Component {
public:
    static void Describe(Fields<Announcer>& fields);

    /// A random good phrase, shown until Hide.
    void ShowGoodInfinite();
    /// Fades out after delay seconds of real time.
    void Hide(float delay = 0.0f);
    bool IsShown() const { return _isShown; }

protected:
    void OnDestroy() override;

private:
    Ref<UiGroup> _group;
    Ref<Text> _text;
    /// Text keys of the good phrases.
    std::vector<std::string> _good;
    bool _isShown = false;
};
