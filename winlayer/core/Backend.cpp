/*
 * Checks a ShellExecuteA call in order: a verb other than "open" fails first, then a missing or
 * empty file, and only then is the document opened.
 */
#include "winlayer/core/Backend.h"

#include <strings.h>

#include "winlayer/core/Constants.h"

namespace winlayer {

INT_PTR Backend::Launch(const ShellLaunch& launch)
{
    // The comparison ignores case, so "OPEN" passes, while "print" gives SE_ERR_NOASSOC even with
    // no file.
    if (launch.verb && !launch.verb->empty() && strcasecmp(launch.verb->c_str(), "open") != 0)
        return SE_ERR_NOASSOC;
    if (!launch.file || launch.file->empty())
        return SE_ERR_FNF;
    return OpenDocument(*launch.file) ? kShellLaunched : SE_ERR_NOASSOC;
}

}  // namespace winlayer
