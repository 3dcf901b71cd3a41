#include "platform/controles.h"
