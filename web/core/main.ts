import './styles/designSystem.css'
import './notifications/NotificationManager'
import { installDesktopAdapter } from '@/desktop/desktopAdapter'
import { createPinia } from 'pinia'
import { createApp, h } from 'vue'
import { RouterView } from 'vue-router'
import App from './App.vue'
import { appI18n, loadLocale } from './i18n/appI18n'
import { createAppRouter } from './router/appRouter'
import { isSharedReviewPath } from './router/sharedReviewPath'
import { loadTokens } from './session/tokenStorage'
import { useAuthStore } from './stores/auth'
import { restoreTheme } from './theme/themeStartup'

// The public shared-review page starts bare: no theme, no session, no frame, no dialogs.
const SharedReviewRoot = { name: 'SharedReviewRoot', render: () => h(RouterView) }

async function start(): Promise<void> {
  const adapter = installDesktopAdapter().catch((error: unknown) => {
    console.error('桌面适配加载失败:', error instanceof Error ? error.message : String(error))
  })
  const sharedReview = isSharedReviewPath(window.location.pathname)
  if (!sharedReview) restoreTheme()

  // The stored locale's texts (other than the source locale's) come in before anything is shown.
  const texts = loadLocale(appI18n.global.locale.value).catch((error: unknown) => {
    console.error('读取界面语言失败:', error instanceof Error ? error.message : String(error))
  })
  // Installing the router starts the first navigation, whose guard reads tokens synchronously:
  // the protected storage's mirror has to be filled before that.
  try {
    await loadTokens()
  } catch (error) {
    console.error('读取登录状态失败:', error instanceof Error ? error.message : String(error))
  }
  await Promise.all([texts, adapter])

  const app = createApp(sharedReview ? SharedReviewRoot : App)
  const pinia = createPinia()
  app.use(pinia)
  app.use(createAppRouter())
  app.use(appI18n)
  if (!sharedReview) await useAuthStore(pinia).initAuth()
  app.mount('#app')
}

void start()
