#pragma once

#include "platform/ui/text/TextMesh.h"

namespace engine::text {

// Lays out what the key describes: colour tags read, each paragraph split in runs of one direction,
// script and face (a face that lacks a character hands it to another Noto face that has it), shaped,
// broken into lines at the box's width when wrapping, put in visual order and aligned in the box (centred
// on (0, 0), reference pixels). Glyphs are rasterised onto the atlas. An unloadable font gives an empty
// mesh. The label's vertex-colour effect is not applied here.
TextMesh LayOut(const LayoutKey& key);

} // namespace engine::text
