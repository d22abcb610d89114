// The picture decoder with the frame slot's size.
#include "fuzzmain.h"

PARAPARA_FUZZ_TARGET(pp::fuzz::checkPicture)
