#include "client/battle/view/DestroyOnAnimComplete.h"

void DestroyOnAnimComplete::Finish() {}
void DestroyOnAnimComplete::OnEnable() {}
