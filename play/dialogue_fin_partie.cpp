#include "play/dialogue_fin_partie.h"
