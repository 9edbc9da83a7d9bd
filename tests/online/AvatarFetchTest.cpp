// Avatar pictures fetched into picture widgets and a board's texture list.
#include "online/protocol/AvatarFetch.h"

#include "OnlineFixture.h"
#include "platform/ui/Picture.h"

#include <condition_variable>
#include <mutex>
#include "platform/image/WritePng.h"

namespace {

// A width × height PNG, red in its lower-left 128 × 128 corner and blue elsewhere.
std::string CornerPng(int width, int height) {
    // Four bytes per pixel, all zero at first: 300 × 200 needs 240000.
    engine::Image picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // height - 1 - y counts rows from the bottom. With 200 rows, row 72 gives 127 and is
            // still red, while row 71 gives 128 and is blue. A 64 × 64 picture is red all over.
            const bool corner = x < kAvatarSide && (height - 1 - y) < kAvatarSide; // rows from the top
            std::uint8_t* p = &picture.rgba[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = corner ? 255 : 0;
            p[2] = corner ? 0 : 255;
            p[1] = 0;
            p[3] = 255;
        }
    return engine::EncodePng(picture);
}

class AvatarFetchTest : public OnlineTest {
protected:
    AvatarFetchTest() {
        auto& s = replies.server();
        s.Get("/wide.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(CornerPng(300, 200), "image/png");
        });
        s.Get("/small.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(CornerPng(64, 64), "image/png");
        });
        // Parks the server's thread until Release. The arrival is noted before the wait, and
        // waiting gives up the mutex, so the test can still call HeldArrived and Release.
        s.Get("/held.png", [this](const httplib::Request&, httplib::Response& r) {
            std::unique_lock lock(mutex_);
            heldArrived_ = true;
            changed_.wait(lock, [this] { return released_; });
            r.set_content(CornerPng(64, 64), "image/png");
        });
        s.Get("/gone.png", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("no such picture", "text/plain");
        });
        s.Get("/words.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("not a picture", "text/plain");
        });
        // The routes are all registered before the listening thread starts.
        replies.Start();
        picture = &world.CreateObject("Avatar").AddComponent<engine::Picture>();
        // Its own shared image, 2 × 2 × 4 = 16 bytes, so a test can tell by pointer whether the
        // widget was touched.
        placeholder.image =
            std::make_shared<const engine::Image>(engine::Image{2, 2, std::vector<std::uint8_t>(16)});
        placeholder.rect = {0.0f, 0.0f, 2.0f, 2.0f};
        picture->sprite = placeholder;
    }
    // Release comes first because Stop waits for the handlers, and one parked in /held.png would
    // keep it waiting for ever. The handlers use mutex_ and changed_, so they must be done before
    // these members go.
    ~AvatarFetchTest() override {
        Release();
        CloseHttp();
        replies.Stop();
    }

    // Fetches url into the picture and runs frames until the fetch has finished.
    void Fetch(const std::string& url, AvatarTextures* textures = nullptr, int slot = -1) {
        // The routine ends whether or not a picture came, so callers check the widget and the list
        // themselves.
        const auto id = host->StartRoutine(LoadAvatar(url, picture, textures, slot));
        ASSERT_TRUE(RunUntil([&] { return !host->IsRoutineRunning(id); })) << url;
    }
    std::string Url(const char* path) const { return replies.Base() + path; }
    // The flag changes under the mutex, so a handler between its check and its wait cannot miss
    // the wake-up. It is never lowered again: later requests for the held picture are answered at
    // once.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    bool HeldArrived() {
        std::lock_guard lock(mutex_);
        return heldArrived_;
    }

    ReplyServer replies;
    engine::Picture* picture = nullptr;
    engine::Sprite placeholder;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool heldArrived_ = false;
    bool released_ = false;
};

// The colour of the sprite's pixel at (x, y) counted from its rect's lower-left corner.
glm::vec4 PixelOfSprite(const engine::Sprite& sprite, int x, int y) {
    const engine::Image& image = *sprite.image;
    const int column = static_cast<int>(sprite.rect.x) + x;
    // The image stores rows from the top, the rect counts from the bottom. In the 200-row picture
    // with rect y 0, y = 0 reads row 199 and y = 127 reads row 72.
    const int rowFromTop = image.height - 1 - (static_cast<int>(sprite.rect.y) + y);
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>((rowFromTop * image.width + column) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(AvatarFetchTest, ALargePictureShowsItsLowerLeftCornerAndASmallOneWhole) {
    AvatarTextures textures(3);
    Fetch(Url("/wide.png"), &textures, 1);
    const engine::Sprite wide = picture->sprite;
    ASSERT_TRUE(wide.image);
    EXPECT_EQ(wide.image->width, 300);
    EXPECT_EQ(wide.image->height, 200);
    EXPECT_EQ(wide.rect, glm::vec4(0.0f, 0.0f, 128.0f, 128.0f));
    EXPECT_EQ(wide.pivot, glm::vec2(0.0f, 0.0f));
    // Every corner of the shown rectangle lies in the red corner of the picture.
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}})
        EXPECT_EQ(PixelOfSprite(wide, x, y), glm::vec4(255, 0, 0, 255)) << x << "," << y;
    EXPECT_EQ(textures[1], wide.image);
    EXPECT_FALSE(textures[0]);
    EXPECT_FALSE(textures[2]);

    Fetch(Url("/small.png"), &textures, 2);
    EXPECT_EQ(picture->sprite.image->width, 64);
    EXPECT_EQ(picture->sprite.rect, glm::vec4(0.0f, 0.0f, 64.0f, 64.0f));
    EXPECT_EQ(picture->sprite.pivot, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(textures[2], picture->sprite.image);
}

TEST_F(AvatarFetchTest, AFetchThatGivesNoPictureLeavesTheWidgetAsItWas) {
    const std::string unreachable = "http://127.0.0.1:1/a.png";
    // Four ways to get no picture: an HTTP error, a good reply that is no image, a refused
    // connection, and the word used in place of a URL.
    for (const std::string& url : {Url("/gone.png"), Url("/words.png"), unreachable, std::string("Null")}) {
        AvatarTextures textures(1);
        Fetch(url, &textures, 0);
        // Compares shared pointers, so even an equal copy of the placeholder would fail.
        EXPECT_EQ(picture->sprite.image, placeholder.image) << url;
        EXPECT_EQ(picture->sprite.rect, placeholder.rect) << url;
        EXPECT_FALSE(textures[0]) << url;
    }
}

TEST_F(AvatarFetchTest, ARowRebuiltOrGoneWhileThePictureTravelsIsLeftAlone) {
    // The board's list was rebuilt shorter while the picture was on its way: it is shown, not stored.
    AvatarTextures textures(2);
    const auto id = host->StartRoutine(LoadAvatar(Url("/held.png"), picture, &textures, 1));
    // Once the server holds the request, the list is sure to change while the fetch is under way.
    ASSERT_TRUE(RunUntil([&] { return HeldArrived(); }));
    // Assigning keeps the list object the routine points to but leaves it one entry, so slot 1 is
    // now out of range and must be checked after the wait.
    textures = AvatarTextures(1);
    Release();
    ASSERT_TRUE(RunUntil([&] { return !host->IsRoutineRunning(id); }));
    EXPECT_EQ(picture->sprite.image->width, 64);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_FALSE(textures[0]);
}

TEST_F(AvatarFetchTest, AWidgetDestroyedBeforeThePictureArrivesIsSkipped) {
    engine::Picture& other = world.CreateObject("Row").AddComponent<engine::Picture>();
    AvatarTextures textures(1);
    const auto id = host->StartRoutine(LoadAvatar(Url("/small.png"), &other, &textures, 0));
    // No frame has run since the start, so the reply cannot have been handled yet. The routine
    // belongs to the host and still has to end by itself.
    world.Destroy(other.gameObject());
    ASSERT_TRUE(RunUntil([&] { return !host->IsRoutineRunning(id); }));
    // Slot 0 exists, yet it stays empty: a picture whose widget is gone is not stored either.
    EXPECT_FALSE(textures[0]);
}

} // namespace
