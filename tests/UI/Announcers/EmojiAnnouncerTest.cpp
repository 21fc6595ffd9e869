/*
 * Checks the faces and tips that float up over a layer: where they start, how far they rise, which
 * settings let faces appear, and that finished ones are switched off. The fixture turns a template
 * face into the product of a factory and makes a layer for it. The static functions of
 * UIEmojiAnnouncer are then called without naming that factory, and the tests count its products
 * to see what was created.
 */
#include "UI/Announcers/UIEmojiAnnouncer.h"

#include "Data/DataContent.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"
#include "UI/Announcers/UIEmojiAnnouncerFactory.h"
#include "UI/Announcers/UITipAnnouncer.h"
#include "UI/Announcers/UITipAnnouncerFactory.h"

namespace {

class EmojiAnnouncerTest : public TestWorld {
protected:
    EmojiAnnouncerTest() {
        SceneObject& face = SceneObject::CreateTemplate("Face");
        UiGroup& group = face.AddComponent<UiGroup>();
        ::Text& emoji = SceneObject::Create("Emoji", &face.GetTransform()).AddComponent<::Text>();
        UIEmojiAnnouncer& product = face.AddComponent<UIEmojiAnnouncer>();
        // The numbers are indices into the reference list that follows: 0 is the group and 1 the
        // emoji text.
        SetFields(product, R"({"_canvas":0,"_emoji":1,"_positiveImages":["A","B"],"_negativeImages":["C"]})",
                  {&group, &emoji});
        factory = &SceneObject::Create("Faces").AddComponent<UIEmojiAnnouncerFactory>();
        SetFields(*factory, R"({"_productTemplates":[0]})", {&product});
        layer = &UiRect::Create("Layer");
        layer->SetSizeDelta({600, 400});
    }
    // A failed ASSERT returns only from this helper, so the calling test runs on with the failure
    // recorded.
    void SetEmoji(const std::string& json) { ASSERT_EQ(FromJson(GameSettings::RequireInstance(), json), ""); }

    DataContent content;
    UIEmojiAnnouncerFactory* factory = nullptr;
    UiRect* layer = nullptr;
};

TEST_F(EmojiAnnouncerTest, AFaceRisesFromARandomPointOfItsLayerAndGoesBackToItsFactory) {
    SetEmoji(R"({"_isEmojiEnabled": true})");
    // The position passed lies far outside the layer, yet the face must start within 300 by 200
    // units of the centre, half of the 600 by 400 layer. The false asks for a negative face, whose
    // one image is C.
    UIEmojiAnnouncer* face = UIEmojiAnnouncer::Create(0, false, {9999, 0, 0}, layer, 0.2f);
    ASSERT_NE(face, nullptr);
    Transform& transform = face->GetTransform();
    EXPECT_EQ(transform.Parent(), layer);
    const Vector3 start = transform.LocalPosition();
    EXPECT_LE(std::abs(start.x), 300);
    EXPECT_LE(std::abs(start.y), 200);
    EXPECT_EQ(face->Owner().GetComponentInChildren<::Text>()->GetText(), "C");
    // With a delay of 0.2 s the face ends at about 1.85 s, so it is still up after one second and
    // gone after two.
    StepSeconds(1.0);
    EXPECT_GT(transform.LocalPosition().y, start.y + 100);
    EXPECT_TRUE(face->Owner().ActiveSelf());
    StepSeconds(1.0);
    EXPECT_FALSE(face->Owner().ActiveSelf()) << "back in the pool about delay + 1.65 s later";
    EXPECT_EQ(factory->PooledCount(), 1u);
    EXPECT_EQ(UIEmojiAnnouncer::Create(0, true, {}, layer, 0), face) << "the kept face is handed out again";
}

TEST_F(EmojiAnnouncerTest, SettingsDecideHowManyFacesAppear) {
    struct Case {
        const char* settings;
        int count;
    } cases[] = {
        {R"({"_isEmojiEnabled": false, "_multiPositiveEmojiEnabled": true, "_emojiPositiveCount": 3})", 0},
        {R"({"_isEmojiEnabled": true, "_multiPositiveEmojiEnabled": true, "_emojiPositiveCount": 1})", 1},
        {R"({"_isEmojiEnabled": true, "_multiPositiveEmojiEnabled": false, "_emojiPositiveCount": 5})", 1},
    };
    for (const Case& row : cases) {
        SetEmoji(row.settings);
        // Faces left from the row before go back first, and the count is compared as a difference.
        factory->ReturnAllProducts();
        const size_t before = factory->ActiveProductCount();
        // The switched-off row passes 4 where the others pass 0, so its result of no faces cannot
        // come from the argument. In the other rows this call and the next must add one face
        // between them, not one each.
        UIEmojiAnnouncer::CreatePositiveEmojis({}, layer, row.count == 0 ? 4 : 0, 0, 0.1f);
        UIEmojiAnnouncer::ShowPositiveEmoji(0);
        EXPECT_EQ(factory->ActiveProductCount() - before, size_t(row.count)) << row.settings;
    }
}

TEST_F(EmojiAnnouncerTest, ATipRisesWithItsTextUnchangedAndIsReturned) {
    SceneObject& tipTemplate = SceneObject::CreateTemplate("Tip");
    UiGroup& group = tipTemplate.AddComponent<UiGroup>();
    ::Text& text = tipTemplate.AddComponent<::Text>();
    UITipAnnouncer& product = tipTemplate.AddComponent<UITipAnnouncer>();
    SetFields(product, R"({"_canvas":0,"_text":1})", {&group, &text});
    auto& tips = SceneObject::Create("Tips").AddComponent<UITipAnnouncerFactory>();
    SetFields(tips, R"({"_productTemplates":[0]})", {&product});

    UITipAnnouncer* tip = tips.Create(0);
    tip->Initialize("+5 great", {10, 20, 0}, layer, 0);
    EXPECT_EQ(tip->Owner().GetComponent<::Text>()->GetText(), "+5 great");
    StepSeconds(1.05);
    // The tip starts at y 20, so it has risen 120 units. It has faded out by now, and its object
    // must be switched off within the next half second.
    EXPECT_NEAR(tip->GetTransform().LocalPosition().y, 140, 1e-3);
    EXPECT_NEAR(tip->Owner().GetComponent<UiGroup>()->Alpha(), 0, 1e-4);
    StepSeconds(0.5);
    EXPECT_FALSE(tip->Owner().ActiveSelf());
}

} // namespace
