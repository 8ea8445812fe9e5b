/* The window's font atlas, baked when the program was built (bake_fonts),
   with a start and an end symbol. Page-aligned, so that its pages can be
   let go once the atlas is read and uploaded. */
    .section .rodata
    .balign 4096
    .global olv_font_atlas
    .global olv_font_atlas_end
olv_font_atlas:
    .incbin OLV_FONT_ATLAS_FILE
olv_font_atlas_end:
    .byte 0

    .section .note.GNU-stack,"",@progbits
