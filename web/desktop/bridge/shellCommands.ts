// The shell's six commands, typed.
import { bytesToBase64 } from './base64'
import { invoke } from './invoke'

/** Writes the bytes to a path the save dialog returned; the shell refuses any other path. */
export function saveFile(path: string, bytes: Uint8Array): Promise<null> {
  return invoke<null>('save_file', { path, bytes: bytesToBase64(bytes) })
}

export const toggleWidget = (): Promise<null> => invoke<null>('toggle_widget')
export const showMainWindow = (): Promise<null> => invoke<null>('show_main_window')

/** Resolves with the new window's label. */
export const openDocumentWindow = (html: string, autoPrint: boolean): Promise<string> =>
  invoke<string>('open_document_window', { html, autoPrint })

export const printDocument = (): Promise<null> => invoke<null>('print_document')
export const closeDocument = (): Promise<null> => invoke<null>('close_document')
