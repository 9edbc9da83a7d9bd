// The new-best and mystery-box texts, the bonus items' names and uses, and the reminder notification. Eleven entries per table,
// in the languages' order: EN RU FR DE ES PT AR JA KO ZH VI.
#include "lang/AllLanguages.h"

using lang_detail::Texts;

