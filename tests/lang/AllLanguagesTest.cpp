#include "lang/AllLanguages.h"
