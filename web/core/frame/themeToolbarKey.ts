import type { InjectionKey, Ref } from 'vue'

/** Where a page's top bar asks the frame to put the theme switcher's trigger. */
export const themeToolbarKey: InjectionKey<Ref<HTMLElement | null>> = Symbol('themeToolbar')
