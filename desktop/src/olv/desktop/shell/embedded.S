/* The window icon, stored in the program. */
    .section .rodata
    .global olv_icon_png
    .global olv_icon_png_end
    .balign 16
olv_icon_png:
    .incbin OLV_ICON_FILE
olv_icon_png_end:
    .byte 0
    .section .note.GNU-stack,"",@progbits
