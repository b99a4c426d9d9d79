# A fight must come out the same in every build of the game, its tools and the fuzz
# targets, debug or release, gcc or clang: replays and the recorded fight digests
# rely on it. Floating-point expressions are evaluated as written: no fused
# multiply-adds, no fast-math reassociation or reciprocal tricks.
add_compile_options(-ffp-contract=off -fno-fast-math)
