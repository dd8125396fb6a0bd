import '@/core/styles/bootstrap.scss'
import 'bootstrap-icons/font/bootstrap-icons.min.css'
import './widget.css'
import { createApp } from 'vue'
import { readUserInfo } from '@/core/session/userInfo'
import { loadTokens } from '@/core/session/tokenStorage'
import { setUserZoneSource } from '@/core/time/userTimezone'
import WidgetView from './WidgetView.vue'

async function start(): Promise<void> {
  // The day is cut in the stored user's zone; the token must be read before the first load.
  setUserZoneSource(readUserInfo)
  try {
    await loadTokens()
  } catch (error) {
    console.error('读取登录状态失败:', error instanceof Error ? error.message : String(error))
  }
  createApp(WidgetView).mount('#app')
}

void start()
