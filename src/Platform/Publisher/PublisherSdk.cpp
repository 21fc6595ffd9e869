/*
 * Serves adverts, the banner, remote configuration, analytics lines and links to the game on the
 * desktop. An advert request is logged, checked for readiness and turned into a card, with a view
 * if these services belong to the current world. RunPhase then counts the card down each frame,
 * while CloseAdvert and OnQuit end it early. These paths share the current card, its view and the
 * list of ended cards. Initialise has to run before an advert can show, and configuration
 * overrides have to be set before it to count.
 */
#include "Platform/Publisher/PublisherSdk.h"

#include "Engine/Input/Controls.h"
#include "Engine/System/Log.h"
#include "Platform/Publisher/BannerStrip.h"
#include "Platform/Publisher/FileText.h"
#include "Platform/Publisher/ParseJson.h"

namespace {

// For callbacks run directly from here: a standard exception from the game's code is logged and
// goes no further, so the service call that ran it finishes normally.
template <class... Args>
void Notify(const Callback<Args...>& callback, const char* what, Args... args) {
    try {
        callback(args...);
    } catch (const std::exception& error) {
        Log::Exception(error, what);
    }
}

} // namespace

// Members are initialised in the order the class declares them, so _folder is filled first. The
// others read _folder, not the parameter, which has been moved from by then.
PublisherSdk::PublisherSdk(std::filesystem::path folder)
    : _folder(std::move(folder)), _settings(_folder.empty() ? PublisherSettings() : PublisherSettings::Load(_folder)),
      _analytics(_folder) {}

PublisherSdk& PublisherSdk::Install(World& world, std::filesystem::path folder) {
    auto sdk = std::make_unique<PublisherSdk>(std::move(folder));
    // Taken before the pointer is moved, because the world owns the object afterwards.
    PublisherSdk& installed = *sdk;
    world.AddSystem(std::move(sdk));
    return installed;
}

PublisherSdk& PublisherSdk::Current() {
    PublisherSdk* sdk = World::Exists() ? World::Current().GetSystem<PublisherSdk>() : nullptr;
    if (!sdk)
        throw std::logic_error("the publisher's services were not installed in this world");
    return *sdk;
}

void PublisherSdk::Initialise(const PublisherStartOptions& options, Callback<> initialised) {
    if (_isInitialised) {
        Log::Warning("the publisher's services were started twice; the second start changes nothing");
        Notify(initialised, "the publisher's start callback");
        return;
    }
    _options = options;
    ReadRemoteConfig();
    // Set after the configuration is read and before the callback runs, so the callback can use
    // the configuration and show an advert straight away.
    _isInitialised = true;
    Log::Info("the publisher stand-in started, application key {}; nothing is sent over a network",
              _settings.appKey.empty() ? "not set" : "set");
    if (_options.autoBanner)
        ShowBanner();
    Notify(initialised, "the publisher's start callback");
}

void PublisherSdk::ReadRemoteConfig() {
    if (!_folder.empty())
        _gameConfig.RemoteConfigJson = ReadRemoteConfigFile(_folder / RemoteConfigFileName);
    if (!_remoteOverrides.empty())
        LayOverrides();
}

std::string PublisherSdk::ReadRemoteConfigFile(const std::filesystem::path& path) {
    FileText file = FileText::Read(path, MaxRemoteConfigBytes);
    if (file.status == FileText::Status::Missing)
        return {};
    if (file.status == FileText::Status::Failed) {
        Log::Error("{}; the game starts without remote configuration", file.error);
        return {};
    }
    // Parsed only as a check: the game gets the file's own text, and LayOverrides counts on that
    // text parsing as an object.
    ParsedJson parsed = ParseJson(file.text);
    if (!parsed.document) {
        Log::Error("{} is not valid JSON ({}); the game starts without remote configuration", path.string(),
                   parsed.error);
        return {};
    }
    if (!parsed.document->Root().IsObject()) {
        Log::Error("{} should hold an object, not {}; the game starts without remote configuration", path.string(),
                   parsed.document->Root().KindName());
        return {};
    }
    return std::move(file.text);
}

void PublisherSdk::LayOverrides() {
    ParsedJson overrides = ParseJson(_remoteOverrides);
    if (!overrides.document || !overrides.document->Root().IsObject()) {
        Log::Error("the remote configuration's overrides are not a JSON object ({}); they are left out",
                   overrides.document ? overrides.document->Root().KindName() : overrides.error);
        return;
    }
    JsonDocument merged;
    merged.Out().MakeObject();
    // The result is used without a check because ReadRemoteConfigFile gives either empty text or a
    // valid object.
    if (!_gameConfig.RemoteConfigJson.empty())
        merged.Out().Assign(ParseJson(_gameConfig.RemoteConfigJson).document->Root());
    JsonView laid = overrides.document->Root();
    // Overrides come second so that they win: {"a": 1, "b": 2} under {"b": 3} gives a as 1 and b
    // as 3. Only top-level members are visited, so a nested object is assigned as a whole.
    for (size_t i = 0; i < laid.Size(); ++i)
        merged.Out().Member(laid.KeyAt(i)).Assign(laid.ValueAt(i));
    _gameConfig.RemoteConfigJson = merged.Dump();
}

bool PublisherSdk::IsInterstitialReady(std::string_view placement) const {
    return _isInitialised && _settings.interstitials && !placement.empty() && !IsAdvertShown();
}

void PublisherSdk::ShowInterstitial(std::string_view placement, Callback<> closed) {
    // Written before the readiness check, so requests that show nothing are logged too.
    _analytics.Write("interstitial", {placement});
    if (!IsInterstitialReady(placement)) {
        Notify(closed, "the callback of an interstitial that could not show");
        return;
    }
    // A card reports a reward flag, which an interstitial's callback has no use for, so the
    // wrapper drops it.
    ShowCard(AdvertKind::Interstitial, placement, Callback<bool>::Free([closed](bool) { closed(); }));
}

bool PublisherSdk::IsRewardedReady(std::string_view placement) const {
    return _isInitialised && _settings.rewarded && !placement.empty() && !IsAdvertShown();
}

void PublisherSdk::ShowRewarded(std::string_view placement, Callback<bool> finished) {
    _analytics.Write("rewarded", {placement});
    if (!IsRewardedReady(placement)) {
        Notify(finished, "the callback of a rewarded advert that could not show", false);
        return;
    }
    ShowCard(AdvertKind::Rewarded, placement, std::move(finished));
}

void PublisherSdk::ShowCard(AdvertKind kind, std::string_view placement, Callback<bool> finished) {
    // This request may come from the ended card's own callback, and overwriting the pointer would
    // destroy that card while it is still running.
    if (_card)
        _endedCards.push_back(std::move(_card));
    _card = std::make_unique<AdvertCard>(kind, std::string(placement), std::move(finished));
    if (AdvertCardView* old = _view.Get())
        Destroy(old->Owner());
    _view = {};
    // Over the banner, which has the same order and may have been made first.
    if (IsTheWorldsOwn()) {
        // With a draw order of 10 the banner is drawn at 10 and the card at 11.
        _view = &AdvertCardView::Show(*_card, _options.drawOrder + 1);
        // A finger already on the game would go on pressing or dragging it under the card.
        if (Controls* controls = Controls::Find())
            controls->Pointers().CancelPresses();
    }
}

void PublisherSdk::CloseAdvert() {
    if (!IsAdvertShown())
        return;
    _card->Close();
    // If the callback shows another advert during Close, a card is on screen again and
    // DropEndedView leaves the new view alone.
    DropEndedView();
}

void PublisherSdk::DropEndedView() {
    if (IsAdvertShown())
        return;
    if (AdvertCardView* view = _view.Get())
        Destroy(view->Owner());
    _view = {};
}

AdvertCard* PublisherSdk::CurrentAdvert() {
    return IsAdvertShown() ? _card.get() : nullptr;
}

void PublisherSdk::ShowBanner() {
    _analytics.Write("banner", {true});
    _isBannerShown = true;
    // An existing strip is kept, so showing the banner twice writes two analytics lines but builds
    // one strip.
    if (!_bannerStrip && IsTheWorldsOwn())
        _bannerStrip = &ShowBannerStrip(_options.drawOrder);
}

void PublisherSdk::HideBanner() {
    _analytics.Write("banner", {false});
    _isBannerShown = false;
    if (SceneObject* strip = _bannerStrip.Get())
        Destroy(*strip);
    _bannerStrip = {};
}

// Compares addresses, since another instance may be the one installed in the world.
bool PublisherSdk::IsTheWorldsOwn() const {
    return World::Exists() && World::Current().GetSystem<PublisherSdk>() == this;
}

void PublisherSdk::RevokeConsent() {
    Log::Info("the player revoked their consent; the publisher stand-in collects nothing to withdraw");
}

void PublisherSdk::OpenPrivacyPolicy() {
    OpenLink(_settings.privacyPolicyUrl, "privacy-policy link");
}

void PublisherSdk::OpenSupportPage(std::string_view) {
    OpenLink(_settings.supportUrl, "support page");
}

void PublisherSdk::OpenLink(const std::string& url, std::string_view what) {
    if (url.empty()) {
        Log::Warning("there is no {} to open: {} sets none", what, PublisherSettings::FileName);
        return;
    }
    _links.Open(url);
}

void PublisherSdk::ShowRatePrompt() {
    _analytics.Write("rate_prompt");
    Log::Info("the rate-app prompt was answered \"not now\" by the publisher stand-in");
}

void PublisherSdk::RunPhase(FramePhase phase) {
    // Acting in a single phase keeps the countdown to one tick per frame.
    if (phase != FramePhase::PlatformEvents)
        return;
    // Cards that ended earlier are destroyed here, when none of their callbacks is running. A card
    // that ends in the tick below waits in the list until the next frame.
    _endedCards.clear();
    if (IsAdvertShown())
        _card->Tick(World::Current().UnscaledDeltaTime());
    // Looked at afresh after the tick, because a callback may have put a new card in place; one
    // that is shown stays.
    if (_card && !_card->IsShown())
        _endedCards.push_back(std::move(_card));
    DropEndedView();
}

void PublisherSdk::OnQuit() {
    if (IsAdvertShown())
        _card->Close();
}
