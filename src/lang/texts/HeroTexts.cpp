// The wardrobe's texts, and the profiles of its characters and hoverboards. Eleven entries per table,
// in the languages' order: EN RU FR DE ES PT AR JA KO ZH VI.
#include "lang/AllLanguages.h"

using lang_detail::Texts;

