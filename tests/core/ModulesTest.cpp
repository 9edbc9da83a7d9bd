#include "HubFixture.h"
