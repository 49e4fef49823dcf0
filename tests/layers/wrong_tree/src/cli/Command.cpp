#include "app/Window.h"
#include "project/Model.h"
