// The program's message table as one comma text: item N is message number N.
#pragma once

extern const char kMessageTable[];
