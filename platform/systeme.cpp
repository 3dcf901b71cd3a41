#include "platform/systeme.h"
