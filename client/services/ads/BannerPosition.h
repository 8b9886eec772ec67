#pragma once

// Where a banner advertisement is shown.
enum class BannerPosition { Top = 0, Bottom = 1 };
