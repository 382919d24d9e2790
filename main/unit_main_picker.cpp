#include "main/unit_main.h"

void Tpmx_main::SB_PickerClick() {}
void Tpmx_main::SB_UpdateClick() {}
