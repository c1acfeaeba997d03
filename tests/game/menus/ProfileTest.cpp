/*
 * Fills in the profile form as a player would and checks the card, the file on disk and the sign
 * in the yard. The first test types, saves and reads back through a second store; the other writes
 * the company name before loading, because the sign takes it only at the start.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "engine/render/TextMesh.h"

namespace {

TEST(profilsistem, SavedProfileIsOnDiskAndShowsOnTheNextFrame) {
    // The second row saves a form left blank, which must still count as saved.
    struct Case { const char* name; const char* company; } cases[] = {{"Ayşe", "Öztürk Vinç"}, {"", ""}};
    for (const Case& c : cases) {
        menu_rig::Rig r;
        ASSERT_TRUE(r.open("giris")) << r.h.load_error();
        EXPECT_EQ(r.text("UI/ProfileCard/Company"), "") << "nothing saved yet";
        EXPECT_EQ(r.text("UI/ProfileCard/Driver"), "");
        ASSERT_TRUE(r.tap("UI/Profile"));
        r.type_into("UI/ProfilePanel/Name", c.name);
        r.type_into("UI/ProfilePanel/Company", c.company);
        ASSERT_TRUE(r.tap("UI/ProfilePanel/Save"));
        EXPECT_EQ(r.text("UI/ProfileCard/Driver"), c.name);
        EXPECT_EQ(r.text("UI/ProfileCard/Company"), c.company);
        // Written to disk at once: a fresh store on the same folder reads it back.
        auto disk = engine::Prefs::open(r.h.temp_dir());
        EXPECT_EQ(disk.get_string("profilename"), c.name);
        EXPECT_EQ(disk.get_string("companyname"), c.company);
        // Reading a missing string also gives an empty one, so only has_key tells a stored empty
        // name from none.
        EXPECT_TRUE(disk.has_key("profilename")) << "an empty name is stored as empty";
        EXPECT_EQ(disk.get_int("profilkontrol"), 1);
    }
}

TEST(veri, PutsTheCompanyNameOnTheSignWhenTheSceneStarts) {
    menu_rig::Rig r;
    r.prefs().set_string("companyname", "Kaya Lojistik");
    ASSERT_TRUE(r.open("giris")) << r.h.load_error();
    auto* sign = r.h.scene().find("Yard/Sign/Name")->get_component<engine::TextMesh>();
    EXPECT_EQ(sign->text, "Kaya Lojistik");
    // Changed after the start, so a sign that kept following the store would show Later.
    r.prefs().set_string("companyname", "Later");
    r.h.step();
    EXPECT_EQ(sign->text, "Kaya Lojistik") << "filled at start only";
}

} // namespace
