#include "support/RuntimeTest.h"
