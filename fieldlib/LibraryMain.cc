// The shared library's own translation unit: the exports live in tn_fieldlib, linked in
// whole; only the names of TN2008DJdll.map stay visible.
#include "fieldlib/TN2008DJdll.h"
