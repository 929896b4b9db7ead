// The C run time opens files and the standard streams in binary mode by default, as
// linking binmode.obj would make it do: no CR is added before LF on writing or dropped on
// reading, so that every byte is what the program wrote, as on POSIX. (Defining the
// variable here overrides the run time's own default, which is text mode.)
#include <fcntl.h>

int _fmode = _O_BINARY;
