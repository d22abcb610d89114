// The favourites list reader.
#include "fuzzmain.h"

PARAPARA_FUZZ_TARGET(pp::fuzz::checkFavourites)
