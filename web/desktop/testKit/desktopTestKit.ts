// The desktop pages' own code for the shell's end-to-end tests: the test shell embeds this bundle beside its
// fixture pages, so the real adapter and print page run in real shell windows. Not part of the app.
import { createPinia } from 'pinia'
import { createApp, h } from 'vue'
import { createMemoryHistory, createRouter, RouterView, type Router } from 'vue-router'
import { appI18n } from '@/core/i18n/appI18n'
import ProductGuideView from '@/features/auth/ProductGuideView.vue'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { loadTokens, removeToken, setToken } from '@/core/session/tokenStorage'
import { readUserInfo, writeUserInfo } from '@/core/session/userInfo'
import type { User } from '@/core/session/user'
import { setUserZoneSource } from '@/core/time/userTimezone'
import WidgetView from '../widget/WidgetView.vue'
import { downloadSite } from '../download/downloadSite'
import { readReleaseCatalog } from '../download/releaseCatalogReader'
import { installDesktopAdapter } from '../desktopAdapter'
import { closeDocument, printDocument, saveFile } from '../bridge/shellCommands'
import { addToolbar, readPayload, readyToPrint, showDocument } from '../print/printPage'

// The benchmarks time the adapter's own binding.
export { installDesktopAdapter, saveFile }

/** Runs the print page on the document window's payload; settles when print_document has answered. */
export async function startPrintPage(): Promise<unknown> {
  const payload = readPayload(window.__VELQUORA_DOCUMENT__)
  if (!payload) return null
  showDocument(document, payload.html)
  addToolbar(document, { print: printDocument, close: closeDocument })
  if (!payload.autoPrint) return null
  await readyToPrint(document, (ms) => new Promise((resolve) => setTimeout(resolve, ms)))
  return printDocument()
}

/** Mounts the widget as its page does: the stored user's zone, the token read first. */
export async function mountWidget(): Promise<void> {
  setUserZoneSource(readUserInfo)
  await loadTokens()
  const host = document.createElement('div')
  document.body.replaceChildren(host)
  createApp(WidgetView).mount(host)
}

/** Signs in as the sign-in page leaves it: the user stored, the token in the protected storage. */
export async function signIn(token: string, user: User): Promise<void> {
  await loadTokens()
  writeUserInfo(user)
  await setToken(AUTH_TOKEN, token)
}

export async function signOut(): Promise<void> {
  await loadTokens()
  await removeToken(AUTH_TOKEN)
}

/** The download centre's catalogue read as the panel reads it; the platforms that have packages. */
export async function readDownloadCatalog(): Promise<string[]> {
  const site = downloadSite()
  const catalog = await readReleaseCatalog(site.fetchCatalog, new AbortController().signal, site.rule)
  return Object.keys(catalog.platforms).filter((platform) => site.rule(catalog.platforms[platform], platform).length > 0)
}

/**
 * Mounts the product guide page on `path` (for example "/guide?section=analytics") with the app's store, texts
 * and an in-memory router, so the page's address stays the fixture's; settles with the router.
 */
export async function mountProductGuide(path: string): Promise<Router> {
  const router = createRouter({
    history: createMemoryHistory(),
    routes: [
      { path: '/guide', component: ProductGuideView },
      { path: '/:rest(.*)*', component: { render: () => null } },
    ],
  })
  await router.push(path)
  const host = document.createElement('div')
  document.body.replaceChildren(host)
  const app = createApp({ render: () => h(RouterView) })
  app.use(createPinia()).use(appI18n).use(router).mount(host)
  return router
}
