# Warnings are errors in the project's own code.
function(vantorel_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Werror
        $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow> -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
        -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough
        # GCC 12 flags any read of a pointer value after its object died, which handles do on
        # purpose; AddressSanitizer catches the real uses after free.
        # GCC 12 also misreads std::string concatenation at -O3 as overlapping copies.
        $<$<CXX_COMPILER_ID:GNU>:-Wno-use-after-free -Wno-restrict>)
endfunction()
