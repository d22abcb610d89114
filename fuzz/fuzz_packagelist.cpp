// The package list reader.
#include "fuzzmain.h"

PARAPARA_FUZZ_TARGET(pp::fuzz::checkPackageList)
