// The race against other players' scores: the points still needed, a marker for each score passed, the
// next target taken from the end of the lists and its picture downloaded.
#include "platform/http/HttpClient.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "TrackFixture.h"

#include <chrono>
#include <fmt/format.h>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <set>
#include "platform/image/WritePng.h"
#include <thread>

namespace {

// Makes a blank picture with 4 bytes per pixel and a rect that covers all of it. Each call
// allocates a new image, so tests can tell pictures apart by comparing image pointers, even when
// the sizes are equal.
engine::Sprite SpriteOf(int width, int height) {
    engine::Sprite sprite;
    sprite.image = std::make_shared<const engine::Image>(engine::Image{
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))});
    sprite.rect = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    return sprite;
}

// An object with the two parts a target panel and a marker have.
engine::GameObject& PanelLike(engine::World& world, const std::string& name,
                              engine::GameObject* parent = nullptr) {
    engine::GameObject& panel = world.CreateObject(name, parent);
    world.CreateObject("Avatar", &panel).AddComponent<engine::Picture>();
    world.CreateObject("TextHighScore", &panel).AddComponent<engine::Label>();
    return panel;
}

// Sets up a running track with a marker template, a container for the markers and a hidden target
// panel. A test adds friends to the lists, shows the target that matches the last one, sets the
// player's score and runs frames. The results are read from the container, the panel and the
// Modules lists.
class PassingTest : public TrackTest {
protected:
    // The template and container must exist before Build, whose callback hands them to the track
    // controller. The panel and labels are put in the hub before the status becomes play, so the
    // frames run at the end already find them. The panel is inactive during those frames.
    void SetUp() override {
        engine::World& w = world.world();
        engine::GameObject& hidden = w.CreateObject("Templates");
        hidden.SetActive(false);
        markerTemplate = &PanelLike(w, "EffectAvatar", &hidden);
        container = &w.CreateObject("ContainEffectAvatar");
        Build(DefaultTypes(), DefaultScenes(), [&](TerrainController& t) {
            t.effectAvatar = markerTemplate;
            t.containEffectAvatar = container;
        });
        panel = &PanelLike(w, "HighScoreNow");
        panel->SetActive(false); // shown with the run's first target
        Modules::panelHighScoreNow = panel;
        needed = &w.CreateObject("TextNeeded").AddComponent<engine::Label>();
        Modules::textHighScore = needed;
        Modules::iconAvatarNull = SpriteOf(2, 2);
        track->ResetTerrain();
        Modules::statusGame = StatusGame::play;
        world.Seconds(0.5);
    }

    // A friend to race, nearest last, as the lists are kept.
    void AddFriend(const std::string& name, float score, const std::string& avatar = "Null") {
        // The three lists describe the same friends by index, so they have to grow together. The
        // friend added last is the next to be passed, which means adding them from the highest
        // score down.
        Modules::fbNameEnemy.push_back(name);
        Modules::fbHighScore.push_back(score);
        Modules::fbAvatarEnemy.push_back(avatar);
    }
    // The panel shows the nearest friend, as the main page sets it up for the run.
    void ShowTarget(const engine::Sprite& picture, const std::string& name, float score) {
        // Sets the panel and the target score but leaves the lists alone. For a race against a
        // friend, the test must also add that friend as the last entry, with the same score.
        panel->SetActive(true);
        PanelAvatar().sprite = picture;
        PanelName().text = name;
        Modules::totalScoreNow = score;
    }
    engine::Picture& PanelAvatar() const {
        return *panel->FindChild("Avatar")->GetComponent<engine::Picture>();
    }
    engine::Label& PanelName() const {
        return *panel->FindChild("TextHighScore")->GetComponent<engine::Label>();
    }
    // Markers whose destruction has been requested may still be children of the container, so they
    // are left out of the count.
    std::vector<engine::GameObject*> Markers() const {
        std::vector<engine::GameObject*> markers;
        for (engine::GameObject* marker : container->children())
            if (!marker->destroyRequested()) markers.push_back(marker);
        return markers;
    }
    static const engine::Sprite& MarkerPicture(const engine::GameObject& marker) {
        return marker.FindChild("Avatar")->GetComponent<engine::Picture>()->sprite;
    }
    static const std::string& MarkerName(const engine::GameObject& marker) {
        return marker.FindChild("TextHighScore")->GetComponent<engine::Label>()->text;
    }

    engine::GameObject* markerTemplate = nullptr;
    engine::GameObject* container = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Label* needed = nullptr;
};

TEST_F(PassingTest, ThePanelShowsThePointsStillNeeded) {
    ShowTarget(SpriteOf(4, 4), "BOB", 100.0f);
    AddFriend("bob", 100.0f);
    // The points needed are 100 - 39.6 = 60.4, shown as the whole number 60.
    Modules::scorePlayer = 39.6f;
    world.Frames(1);
    EXPECT_EQ(needed->text, "60");
    EXPECT_TRUE(Markers().empty());
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(PassingTest, PassingAFriendShowsAMarkerForASecondAndTakesTheNextTargetFromTheEnd) {
    const engine::Sprite bob = SpriteOf(4, 4);
    // Zoë is added first and is therefore passed last. Her name has letters outside ASCII, which
    // the panel must also turn into capitals.
    AddFriend("zoë nguyễn", 300.0f);
    AddFriend("bob", 50.0f);
    ShowTarget(bob, "BOB", 50.0f);
    // 60 is past Bob's 50 but far below Zoë's 300, so exactly one friend is passed.
    Modules::scorePlayer = 60.0f;
    world.Frames(1);

    const std::vector<engine::GameObject*> markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_TRUE(markers[0]->activeSelf());
    EXPECT_EQ(markers[0]->transform().localPosition(), glm::vec3(0.0f));
    // The marker takes over the picture and name that the panel showed, before the panel moves on
    // to the next target.
    EXPECT_EQ(MarkerPicture(*markers[0]).image, bob.image);
    EXPECT_EQ(MarkerName(*markers[0]), "BOB");

    EXPECT_EQ(PanelAvatar().sprite.image, Modules::iconAvatarNull.image)
        << "the placeholder until a download";
    EXPECT_EQ(PanelName().text, "ZOË NGUYỄN");
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 300.0f);
    // Bob's entry is gone from the end of all three lists, and Zoë's is what remains.
    EXPECT_EQ(Modules::fbHighScore, std::vector<float>{300.0f});
    EXPECT_EQ(Modules::fbNameEnemy.size(), 1u);
    EXPECT_EQ(Modules::fbAvatarEnemy.size(), 1u);
    EXPECT_TRUE(panel->activeSelf());

    world.Frames(1);
    // The text follows the new target one frame later: 300 - 60 = 240.
    EXPECT_EQ(needed->text, "240");
    // One frame and 0.95 seconds after it appeared, the marker is still within its second. The
    // further 0.1 seconds take it past the end.
    world.Seconds(0.95);
    EXPECT_EQ(Markers().size(), 1u);
    world.Seconds(0.1);
    EXPECT_TRUE(Markers().empty()) << "a marker lives one second";
}

struct SuccessionCase {
    const char* name;
    double gap; // seconds between passing the two friends
    // How many markers are expected after both friends have been passed.
    std::size_t markers;
};
// GoogleTest finds this overload by the argument's type and uses it to print the case's name in
// its messages, in place of the raw bytes.
void PrintTo(const SuccessionCase& c, std::ostream* os) {
    *os << c.name;
}

class SuccessionTest : public PassingTest, public ::testing::WithParamInterface<SuccessionCase> {};

// Ann's 300 is passed by a score of 400 after the given gap. The cases place the shortest distance
// between two markers somewhere between 0.1 and 0.25 seconds. A marker that is held back must not
// hold back the rest: the lists are emptied and the panel is hidden in every case.
TEST_P(SuccessionTest, TwoFriendsPassedInQuickSuccessionGiveTwoMarkersOnlyIfFarEnoughApart) {
    AddFriend("ann", 300.0f);
    AddFriend("bob", 50.0f);
    ShowTarget(SpriteOf(4, 4), "BOB", 50.0f);
    Modules::scorePlayer = 60.0f;
    world.Frames(1);
    world.Seconds(GetParam().gap);
    Modules::scorePlayer = 400.0f;
    world.Frames(1);

    EXPECT_EQ(Markers().size(), GetParam().markers);
    // The last friend passed: the panel goes, and no own-best target follows.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    // With the lists empty, even a much higher score may not produce another marker. The longest
    // case has run about 0.25 + 0.5 seconds by the last check, so the first marker has not yet
    // reached the end of its second and still counts.
    Modules::scorePlayer = 5000.0f;
    world.Seconds(0.5);
    EXPECT_EQ(Markers().size(), GetParam().markers);
}

// The last argument names each test after its case, so a failure reads as NextFrame, Soon or Apart
// and not as an index.
INSTANTIATE_TEST_SUITE_P(Gaps, SuccessionTest,
                         ::testing::Values(SuccessionCase{"NextFrame", 0.0, 1},
                                           SuccessionCase{"Soon", 0.1, 1}, SuccessionCase{"Apart", 0.25, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PassingTest, PassingTheOwnBestShowsTheHighScoreMarkerAndHidesThePanel) {
    const engine::Sprite own = SpriteOf(8, 8);
    // No friend is in the lists, so this target is the player's own best.
    ShowTarget(own, "HIGH SCORE", 100.0f);
    Modules::indexLanguage = 1;
    Modules::scorePlayer = 150.0f;
    world.Frames(1);

    const std::vector<engine::GameObject*> markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(MarkerPicture(*markers[0]).image, own.image);
    // The marker's text follows indexLanguage and is not a copy of the panel's "HIGH SCORE". The
    // picture does come from the panel.
    EXPECT_EQ(MarkerName(*markers[0]), "РЕКОРД");
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PassingTest, NothingIsMarkedWhileThePanelIsHidden) {
    AddFriend("bob", 50.0f);
    ShowTarget(SpriteOf(4, 4), "BOB", 50.0f);
    // The score of 60 would pass Bob's 50, so the hidden panel is the one thing that stops the
    // marker. Bob also stays in the list.
    panel->SetActive(false);
    Modules::scorePlayer = 60.0f;
    world.Frames(1);
    EXPECT_TRUE(Markers().empty());
    EXPECT_EQ(Modules::fbHighScore.size(), 1u);
}

// --- the next target's picture -----------------------------------------------------------------------------

std::string Png(int width, int height) {
    // Each byte is 200, 4 bytes to a pixel, encoded as a real PNG so that the client has something
    // to decode.
    return engine::EncodePng({width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)});
}

// Adds a real HTTP server on this machine, running in its own thread, and an HTTP client among the
// engine's services. The server answers each picture request with the same PNG and records the
// path, so a test can see what was asked for as well as what was shown.
class AvatarTest : public PassingTest {
protected:
    void SetUp() override {
        PassingTest::SetUp();
        server.set_tcp_nodelay(true);
        server.Get(R"(/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // This handler runs on the server's side while the test reads the same set through
                // Asked, so both take the lock. It is released before the picture is encoded.
                std::lock_guard lock(mutex);
                asked.insert(request.path);
            }
            response.set_content(Png(200, 150), "image/png");
        });
        // Binding comes before the thread starts, so the port is known here. The system picks a
        // free one, which lets several test programs run at the same time.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop before the server listens would be lost, and the join would then wait for ever.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Starts from the services already installed and adds the client, so the world, random
        // source, store and input set up by TestWorld stay in place.
        engine::EngineServices services = engine::Engine::services();
        services.http = http.get();
        scope = std::make_unique<engine::Engine::Scope>(services);
        // As a system of the world, the client is driven by the frames the tests run.
        world.world().AddSystem(*http);
    }
    void TearDown() override {
        // The client leaves the world and the services before it is destroyed, so neither is left
        // pointing at it. The server is stopped before the join, since its thread runs until then,
        // and the join must happen before the thread member is destroyed, or the program would
        // terminate.
        world.world().RemoveSystem(*http);
        scope.reset();
        http.reset();
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& name) const {
        // The port is 0 until SetUp has run, so addresses can be built in the test bodies but not
        // earlier.
        return fmt::format("http://127.0.0.1:{}/{}.png", port, name);
    }
    std::set<std::string> Asked() {
        // Returns a copy made under the lock, which the caller can then read freely while the
        // server goes on adding paths.
        std::lock_guard lock(mutex);
        return asked;
    }
    // Frames with a little real time in between, for the server's thread.
    void FramesWithWaits(int frames) {
        for (int k = 0; k < frames; ++k) {
            world.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::set<std::string> asked;
    std::unique_ptr<engine::HttpClient> http = std::make_unique<engine::HttpClient>();
    std::unique_ptr<engine::Engine::Scope> scope;
};

TEST_F(AvatarTest, TheNextTargetsPictureArrivesCutToItsLowerLeftCorner) {
    // Bob is passed first, and Ann, the next from the end, becomes the target whose picture is
    // downloaded.
    AddFriend("ann", 300.0f, Url("ann"));
    AddFriend("bob", 50.0f, Url("bob"));
    ShowTarget(SpriteOf(4, 4), "BOB", 50.0f);
    Modules::scorePlayer = 60.0f;
    world.Frames(1);
    EXPECT_EQ(PanelAvatar().sprite.image, Modules::iconAvatarNull.image);

    // The download takes real time, not game time, so the wait is limited by the clock: after 10
    // seconds the loop ends and the checks below fail.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (PanelAvatar().sprite.image == Modules::iconAvatarNull.image &&
           std::chrono::steady_clock::now() < giveUp)
        FramesWithWaits(1);
    const engine::Sprite& shown = PanelAvatar().sprite;
    ASSERT_TRUE(shown.image);
    EXPECT_EQ(shown.image->width, 200);
    // The image keeps its full 200 by 150 pixels. The rect is what cuts it down, to 128 by 128
    // from the origin.
    EXPECT_EQ(shown.rect, glm::vec4(0.0f, 0.0f, 128.0f, 128.0f));
    EXPECT_EQ(shown.pivot, glm::vec2(0.0f));
    // Bob's address was in the list too, but no request went out for it: a download is made for
    // the target that comes next, not for the one passed.
    EXPECT_EQ(Asked(), std::set<std::string>{"/ann.png"});
}

TEST_F(AvatarTest, ADownloadTooSoonIsDroppedAndAPassedTargetsPictureNeverShows) {
    AddFriend("cat", 300.0f, Url("cat"));
    AddFriend("ann", 200.0f, Url("ann"));
    AddFriend("bob", 50.0f, Url("bob"));
    ShowTarget(SpriteOf(4, 4), "BOB", 50.0f);
    // 250 is above both Bob's 50 and Ann's 200 but below Cat's 300. One friend is passed per
    // frame, so the two frames below end with Cat as the target.
    Modules::scorePlayer = 250.0f;
    // Bob passed: Ann's picture is asked for; Ann passed the next frame: Cat's is too soon and dropped,
    // and Ann's, still on its way, must not land on Cat's panel.
    world.Frames(2);
    EXPECT_EQ(PanelName().text, "CAT");
    // Gives Ann's picture at least 60 milliseconds of real time to arrive, with a frame after each
    // wait but the last to deliver it.
    FramesWithWaits(60);

    EXPECT_EQ(PanelAvatar().sprite.image, Modules::iconAvatarNull.image);
    // The dropped request is not made up for later: after all these frames the server has still
    // not been asked for Cat's picture.
    EXPECT_EQ(Asked().count("/cat.png"), 0u);
}

} // namespace
