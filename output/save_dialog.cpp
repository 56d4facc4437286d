#include "save_dialog.h"
