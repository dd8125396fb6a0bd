// Renders the agent guide's four pictures of the settings page (web/public/images/agent-skill/1.png to 4.png) from
// the app itself: the built front end (`make web`) served by `vite preview`, the development service with its demo
// account, Debian's Chromium. The pictures show what a user sees when making a personal API token: the connection
// group, its token block, the dialog that shows the token once, and the block afterwards.
// Run: /work/tools/isolated npx tsx web/site/media/captureAgentGuideShots.ts   (needs ports 3000 and 4173 free: the service's allowed origins)
import { type ChildProcess, execFileSync, spawn } from 'node:child_process'
import { fileURLToPath } from 'node:url'
import { chromium, type Page } from 'playwright-core'

const root = fileURLToPath(new URL('../../..', import.meta.url))
const out = fileURLToPath(new URL('../../public/images/agent-skill/', import.meta.url))
// The development build asks the development service on its fixed address.
const SERVICE = 'http://127.0.0.1:3000'
const SITE = 'http://localhost:4173'
const DEMO = { email: 'demo@velquora.test', password: 'velquora-demo' }

function start(command: string, args: string[], ready: string): Promise<ChildProcess> {
  const child = spawn(command, args, {
    cwd: root,
    env: { ...process.env, VELQUORA_DEV_CAPTCHA: 'fixed', VELQUORA_DEMO_PASSWORD: DEMO.password },
    stdio: ['ignore', 'pipe', 'pipe'],
  })
  return new Promise((resolve, reject) => {
    let output = ''
    const timer = setTimeout(() => reject(new Error(`${args.join(' ')} did not start:\n${output}`)), 60_000)
    const watch = (chunk: Buffer) => {
      output += chunk.toString()
      if (output.includes(ready)) {
        clearTimeout(timer)
        resolve(child)
      }
    }
    child.stdout!.on('data', watch)
    child.stderr!.on('data', watch)
    child.once('exit', (code) => reject(new Error(`${args.join(' ')} exited with ${code}:\n${output}`)))
  })
}

async function demoToken(): Promise<string> {
  const captcha = (await (await fetch(`${SERVICE}/api/captcha/generate`)).json()).data as { captchaId: string; captchaSvg: string }
  const [, a, op, b] = captcha.captchaSvg.match(/(\d+)\s*([+\-×])\s*(\d+)\s*=/)!
  const answer = op === '+' ? Number(a) + Number(b) : op === '-' ? Number(a) - Number(b) : Number(a) * Number(b)
  const login = await fetch(`${SERVICE}/api/auth/login`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ ...DEMO, captchaId: captcha.captchaId, captchaAnswer: String(answer) }),
  })
  const body = (await login.json()) as { success?: boolean; data?: { token: string } }
  if (!body.success || !body.data) throw new Error('the demo account did not sign in')
  return body.data.token
}

// Signs in as the mobile hand-off does and settles once the profile has answered.
async function signIn(page: Page, token: string, path: string): Promise<void> {
  await page.goto(`${SITE}${path}?token=${encodeURIComponent(token)}&source=ios`)
  await page.waitForFunction(() => localStorage.getItem('user_info') !== null && !location.search.includes('token='))
}

// The page at rest: fonts in, no caret or transition half-way.
async function settle(page: Page): Promise<void> {
  await page.evaluate(() => document.fonts.ready)
  await page.waitForTimeout(400)
}

const services: ChildProcess[] = []
const browser = await chromium.launch({ executablePath: execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim() })
try {
  services.push(await start(process.execPath, ['--import', 'tsx', 'devservice/src/server.ts'], 'development service on'))
  services.push(await start(process.execPath, ['node_modules/vite/bin/vite.js', 'preview', '--port', '4173', '--strictPort'], '4173'))
  const page = await browser.newPage({ viewport: { width: 1100, height: 760 }, reducedMotion: 'reduce', locale: 'zh-CN' })
  await signIn(page, await demoToken(), '/settings')
  const block = page.locator('#stg-api')
  await block.getByRole('button', { name: '生成 API Token' }).waitFor()

  // The connection group's heading near the top, the blocks around it below.
  await page.locator('#stg-g-connect').evaluate((group) => {
    group.scrollIntoView({ block: 'start' })
    let scroller = group.parentElement
    while (scroller && scroller.scrollTop === 0) scroller = scroller.parentElement
    ;(scroller ?? document.scrollingElement!).scrollBy(0, -48)
  })
  await settle(page)
  await page.screenshot({ path: `${out}1.png` })
  await block.screenshot({ path: `${out}2.png` })

  await block.getByRole('button', { name: '生成 API Token' }).click()
  const dialog = page.getByRole('dialog')
  await dialog.getByTestId('token-text').waitFor()
  await settle(page)
  await dialog.screenshot({ path: `${out}3.png` })

  await dialog.getByRole('button', { name: '我已保存，关闭' }).click()
  await block.getByTestId('token-facts').waitFor()
  await settle(page)
  await block.screenshot({ path: `${out}4.png` })
  console.log(`wrote ${out}1.png to 4.png`)
} finally {
  await browser.close()
  for (const child of services) child.kill('SIGTERM')
}
