#pragma once

#include "platform/image/Image.h"
#include "platform/object/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Picture.h"

#include <memory>
#include <string>
#include <vector>

// One slot per board row, filled as the pictures arrive.
using AvatarTextures = std::vector<std::shared_ptr<const engine::Image>>;

// Avatars show at most this many pixels across and up.
inline constexpr int kAvatarSide = 128;

// The sprite an avatar picture shows: its lower-left corner of at most kAvatarSide × kAvatarSide, with
// the pivot at (0, 0). An empty sprite for no image.
engine::Sprite AvatarSprite(std::shared_ptr<const engine::Image> image);

// Fetches the picture at url and puts it on target. It looks every requestTime until the request is done
// or reports an error; a picture that arrived whole (no error, the url is not "Null", it decodes, the
// target still exists) is stored in textures at slot, when one is given and still in range, and shown.
// Anything else leaves the target as it was. A url of "Null" is still requested. textures, when given,
// must outlive the routine (a field of its owner).
engine::Routine LoadAvatar(std::string url, engine::Handle<engine::Picture> target,
                           AvatarTextures* textures = nullptr, int slot = -1);
