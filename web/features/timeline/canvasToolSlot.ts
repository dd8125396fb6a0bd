// The place in the timeline's bar where an embedded day canvas puts its own tools.
import type { InjectionKey, Ref } from 'vue'

export const CANVAS_TOOL_SLOT: InjectionKey<Readonly<Ref<HTMLElement | null>>> = Symbol('canvasToolSlot')
