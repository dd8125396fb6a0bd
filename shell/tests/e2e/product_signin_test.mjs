// The product binary with its embedded front end, signing in against the development service as a user
// would: this is what proves the app origin's requests pass the service's CORS and the session works.
import { test } from 'node:test'

import { launch, productShell } from './harness.mjs'
import { signInByMail, startDevService } from './product_session.mjs'

test('a user signs in by e-mail code in the real app and reaches the home page', { timeout: 55000 }, async (t) => {
  const service = startDevService()
  t.after(() => service.stop())
  await service.ready()
  const app = launch(productShell)
  t.after(() => app.stop())
  await signInByMail(app)
})
