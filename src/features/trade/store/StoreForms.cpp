#include "features/trade/store/StoreForms.h"

void StoreForms::Register() {}
