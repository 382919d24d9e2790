#include "main/unit_main.h"

void Tpmx_main::SB_HelpClick() {}
void Tpmx_main::SB_AboutClick() {}
void Tpmx_main::SB_InternetClick() {}
void Tpmx_main::SplashScreen() {}
