/*
 * Makes emoji faces that look after themselves. The static makers all lead to Create, which checks
 * the settings, takes a face from the factory, chooses a parent and hands over to Initialize.
 * Initialize places the face, picks its glyph and starts one sequence that waits, pops, rises,
 * vanishes and finally destroys the face, so callers may ignore the returned pointer.
 */
#include "UI/Announcers/UIEmojiAnnouncer.h"

#include "Data/Settings/GameSettings.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "UI/Announcers/UIEmojiAnnouncerFactory.h"
#include "UI/Hud/QuillHudManager.h"

REGISTER_COMPONENT(UIEmojiAnnouncer, TypedFactoryProduct);

void UIEmojiAnnouncer::Describe(Fields<UIEmojiAnnouncer>& fields) {
    fields.Add("_canvas", &UIEmojiAnnouncer::_canvas);
    fields.Add("_emoji", &UIEmojiAnnouncer::_emoji);
    fields.Add("_positiveImages", &UIEmojiAnnouncer::_positiveImages);
    fields.Add("_negativeImages", &UIEmojiAnnouncer::_negativeImages);
}

namespace {

constexpr float MinFaceScale = 0.9f;
constexpr float MaxFaceScale = 1.1f;

const GameSettings* Settings() {
    return GameSettings::Instance();
}

} // namespace

void UIEmojiAnnouncer::ShowPositiveEmoji(float delay) {
    // Without settings a single face is shown.
    const GameSettings* settings = Settings();
    if (settings && settings->MultiPositiveEmojiEnabled())
        CreatePositiveEmojis(delay);
    else
        Create(0, true, Vector3(0), nullptr, delay);
}

void UIEmojiAnnouncer::CreatePositiveEmojis(float delay) {
    const GameSettings* settings = Settings();
    const int most = settings ? settings->EmojiPositiveCount() : 1;
    // The upper bound is exclusive, hence the + 1: a setting of 3 gives Range(1, 4), so 1, 2 or 3
    // faces. A setting below 1 still gives one face.
    const int count = Random::Shared().Range(1, std::max(most, 1) + 1);
    for (int i = 0; i < count; ++i)
        Create(0, true, Vector3(0), nullptr, delay + BetweenFaces * i);
}

void UIEmojiAnnouncer::ShowNegativeEmoji(float delay) {
    Create(0, false, Vector3(0), nullptr, delay);
}

void UIEmojiAnnouncer::CreatePositiveEmojis(Vector3 position, Transform* parent, int count, float delay,
                                            float delayBetween) {
    // A count of zero or less makes no face. With delay 0.5 and delayBetween 0.2, three faces
    // start at 0.5, 0.7 and 0.9 seconds.
    for (int i = 0; i < count; ++i)
        Create(0, true, position, parent, delay + delayBetween * i);
}

UIEmojiAnnouncer* UIEmojiAnnouncer::CreatePositiveEmojiAnnouncer(Vector3 position, Transform* parent, float delay) {
    return Create(0, true, position, parent, delay);
}

UIEmojiAnnouncer* UIEmojiAnnouncer::CreateNegativeEmojiAnnouncer(Vector3 position, Transform* parent, float delay) {
    return Create(0, false, position, parent, delay);
}

UIEmojiAnnouncer* UIEmojiAnnouncer::Create(int idx, bool isPositive, Vector3 position, Transform* parent, float delay) {
    const GameSettings* settings = Settings();
    // Faces count as switched on when there are no settings.
    if (settings && !settings->IsEmojiEnabled())
        return nullptr;
    UIEmojiAnnouncerFactory* factory = UIEmojiAnnouncerFactory::Instance();
    if (!factory)
        return nullptr;
    UIEmojiAnnouncer* emoji = factory->Create(idx);
    if (!emoji)
        return nullptr;
    if (!parent) {
        QuillHudManager* hud = QuillHudManager::Instance();
        // Without a heads-up display parent stays null, and Initialize then keeps the face under
        // its current parent.
        parent = hud ? hud->TipAnnouncerBase() : nullptr;
    }
    emoji->Initialize(isPositive, position, parent, delay);
    return emoji;
}

void UIEmojiAnnouncer::Initialize(bool isPositive, Vector3 position, Transform* parent, float delay) {
    Random& random = Random::Shared();
    Transform& transform = GetTransform();
    if (parent)
        transform.SetParent(parent, false);
    // The cast of a null parent is null too, so such a face takes the position branch; under a
    // rectangle position is ignored.
    if (auto* area = dynamic_cast<UiRect*>(parent)) {
        // A random point of the unit ball, stretched over the layer.
        Vector3 point;
        // Draws from the enclosing cube are repeated until one falls inside the ball: (0.9, 0.9,
        // 0) has squared length 1.62 and is redrawn, (0.5, 0.5, 0.5) has 0.75 and is kept. About
        // half the draws pass.
        do {
            point = Vector3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        } while (glm::dot(point, point) > 1.0f);
        // For an 800 by 400 area half is 400 by 200, so point (0.5, -0.5) lands at (200, -100).
        // Dropping z flattens the ball into an ellipse with faces denser towards the middle.
        const Vector2 half = area->SizeDelta() / 2.0f;
        transform.SetLocalPosition(Vector3(point.x * half.x, point.y * half.y, 0));
    } else {
        transform.SetLocalPosition(position);
    }
    transform.SetLocalRotation(glm::identity<Quaternion>());
    const std::vector<std::string>& faces = isPositive ? _positiveImages : _negativeImages;
    if (_emoji) {
        if (!faces.empty())
            _emoji->SetText(faces[static_cast<size_t>(random.Range(0, int(faces.size())))]);
        // The random size goes on the glyph's transform, while the sequence below scales the
        // group's.
        _emoji->GetTransform().SetLocalScale(Vector3(random.Range(MinFaceScale, MaxFaceScale)));
    }
    UiGroup& group = *_canvas;
    group.SetAlpha(1);
    Transform& scaled = group.GetTransform();

    // The sequence carries this as its target and id, so one still running on the same face is
    // stopped before the starting values are set.
    Tweens::Kill(this);
    // Zero alpha and zero scale keep the face unseen during the delay.
    group.SetAlpha(0);
    scaled.SetLocalScale(Vector3(0));
    Ref<UiGroup> fading = &group;
    auto alpha = [fading] { return fading->Alpha(); };
    auto setAlpha = [fading](float value) { fading->SetAlpha(value); };
    // The end height comes from the position set above, so placement has to be done first: a face
    // at y 100 rises to 340.
    const float rise = transform.LocalPosition().y + RiseHeight;
    // Without delay the scale reaches 1.2 at 0.1 s, 0.9 at 0.2 s and 1 at 0.3 s; the face vanishes
    // from 0.85 to 1.05 s, before the 1.5 s rise is over, and is destroyed at 1.65 s. Insert
    // counts from the sequence's start, so delay is added to those times by hand.
    Sequence::Create()
        .AppendInterval(delay)
        .Append(TweenLocalPositionY(transform, rise, RiseTime).SetEase(Ease::OutQuad))
        .Join(Tweens::To(&group, alpha, setAlpha, 1.0f, PopStepTime).SetEase(Ease::OutQuad))
        .Join(Sequence::Create()
                  .Append(TweenScale(scaled, 1.2f, PopStepTime).SetEase(Ease::OutQuad))
                  .Append(TweenScale(scaled, 0.9f, PopStepTime).SetEase(Ease::OutQuad))
                  .Append(TweenScale(scaled, 1.0f, PopStepTime).SetEase(Ease::OutQuad)))
        .Insert(delay + VanishDelay, TweenScale(scaled, 0.0f, VanishTime).SetEase(Ease::OutQuad))
        .Insert(delay + VanishDelay, Tweens::To(&group, alpha, setAlpha, 0.0f, VanishTime).SetEase(Ease::OutQuad))
        .InsertCallback(delay + VanishDelay + VanishTime + ReturnDelay,
                        [self = Ref<UIEmojiAnnouncer>(this)] {
                            if (UIEmojiAnnouncer* live = self.Get())
                                live->Destroy();
                        })
        .SetUpdate(true)
        .SetTarget(this)
        .SetId(this);
}
