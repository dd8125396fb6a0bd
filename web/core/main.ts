import './styles/designSystem.css'
import './notifications/NotificationManager'
import { installDesktopAdapter } from '@/desktop/desktopAdapter'
import { createPinia } from 'pinia'
import { createApp, h } from 'vue'
import { RouterView } from 'vue-router'
import App from './App.vue'
import { appI18n } from './i18n/appI18n'
import { createAppRouter } from './router/appRouter'
import { isSharedReviewPath } from './router/sharedReviewPath'
import { loadTokens } from './session/tokenStorage'
import { useAuthStore } from './stores/auth'
import { restoreTheme } from './theme/themeStartup'

// The public shared-review page starts bare: no theme, no session, no frame, no dialogs.
const SharedReviewRoot = { name: 'SharedReviewRoot', render: () => h(RouterView) }

async function start(): Promise<void> {
  installDesktopAdapter()
  const sharedReview = isSharedReviewPath(window.location.pathname)
  if (!sharedReview) restoreTheme()

  // Installing the router starts the first navigation, whose guard reads tokens synchronously:
  // the protected storage's mirror has to be filled before that.
  try {
    await loadTokens()
  } catch (error) {
    console.error('读取登录状态失败:', error instanceof Error ? error.message : String(error))
  }

  const app = createApp(sharedReview ? SharedReviewRoot : App)
  const pinia = createPinia()
  app.use(pinia)
  app.use(createAppRouter())
  app.use(appI18n)
  if (!sharedReview) await useAuthStore(pinia).initAuth()
  app.mount('#app')
}

void start()
