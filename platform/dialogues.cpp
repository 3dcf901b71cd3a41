#include "platform/dialogues.h"
