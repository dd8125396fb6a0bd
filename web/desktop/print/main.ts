import { closeDocument, printDocument } from '../bridge/shellCommands'
import { addToolbar, readPayload, readyToPrint, showDocument } from './printPage'

const payload = readPayload(window.__VELQUORA_DOCUMENT__)
if (payload) {
  showDocument(document, payload.html)
  // The buttons' rejections are not shown: the toolbar stays for another try.
  addToolbar(document, { print: () => printDocument().catch(() => undefined), close: () => closeDocument().catch(() => undefined) })
  if (payload.autoPrint) {
    void readyToPrint(document, (ms) => new Promise((resolve) => setTimeout(resolve, ms)))
      .then(() => printDocument())
      .catch((error: unknown) => console.error('自动打印失败:', error))
  }
}
