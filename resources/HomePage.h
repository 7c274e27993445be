#pragma once
// The maker's home page: what the Home button hands to the browser and what
// the help pages tell the reader to visit. Kept in one place so the two agree.

namespace corvex {

inline constexpr const char kHomePageAddress[] = "http://www.corvex.example/";

// The address as the help pages print it, without the scheme.
inline constexpr const char kHomePageShownName[] = "www.corvex.example";

}  // namespace corvex
