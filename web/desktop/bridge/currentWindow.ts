// Operations on the calling window, granted by the capability.
import { invokePlugin } from './invoke'

export const hideWindow = (): Promise<null> => invokePlugin<null>('window', 'hide')

/** Moves the window with the pointer press that is still held. */
export const startDragging = (): Promise<null> => invokePlugin<null>('window', 'start_dragging')
