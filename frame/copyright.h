// The copyright line of the banner; the application's constructor puts it into FCopyright.
#pragma once

inline constexpr char kCopyright[] = "(c) 2026 The fslumara developers";
