// The download page's loader: fills the platform cards from releases.json beside this module.
import { applyReleaseCatalog } from './catalog.mjs'

const FALLBACK =
  '最新下载信息暂时无法加载。本页已列出可用入口与版本，请核对安装说明；也可直接使用网页版，稍后刷新获取更新。'

// The page says what works without scripts; with them, that note no longer applies.
for (const note of document.querySelectorAll('[data-no-script-note]')) note.hidden = true

async function load() {
  const response = await fetch(new URL('releases.json', import.meta.url), { cache: 'no-cache', credentials: 'omit' })
  if (!response.ok) throw new Error('Release information unavailable')
  applyReleaseCatalog(document, await response.json())
}

load().catch(() => {
  const notice = document.querySelector('#release-notice')
  if (notice) notice.textContent = FALLBACK
})
