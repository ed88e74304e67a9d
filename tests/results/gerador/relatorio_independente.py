# Writes a fixture results file from the engine's raw result rows (printed by
# dados_motor) with a number formatter of its own, so that the fixture does not
# come from the program's results writer. Usage:
#   relatorio_independente.py <caso.cfg> <saida.txt> <dados_motor>
import sys, subprocess
from decimal import Decimal, ROUND_HALF_UP

def fmt(v, P, D, dec, th):
    """v with at most P significant digits and D decimals, shown with D
    decimals, grouped thousands, rounding halves away from zero on the
    shortest decimal text of v."""
    P = max(2, min(18, P))
    d = Decimal(repr(float(v)))
    if d == 0:
        q = Decimal(0)
    else:
        exp = d.adjusted() + 1  # integer digits
        if exp > P:
            raise Exception("scientific")
        decs = min(D, P - exp)
        q = d.quantize(Decimal(1).scaleb(-decs), rounding=ROUND_HALF_UP)
    neg = q < 0
    q = abs(q)
    s = format(q, 'f')
    if '.' in s:
        ip, fp = s.split('.')
    else:
        ip, fp = s, ''
    fp = (fp + '0' * D)[:D]
    groups = []
    while len(ip) > 3:
        groups.insert(0, ip[-3:]); ip = ip[:-3]
    groups.insert(0, ip)
    out = th.join(groups) + ((dec + fp) if D > 0 else '')
    if neg and q != 0:
        out = '-' + out
    return out

def main():
    # The case: counts, choices, data, restrictions as typed, names, separators.
    cfg = eval(open(sys.argv[1], encoding='utf-8').read())
    N, I, O = cfg['N'], cfg['I'], cfg['O']
    V = I + O
    bcc, out, norm = cfg['bcc'], cfg['output'], cfg['norm']
    dec, th = cfg['dec'], cfg['th']
    data = cfg['data']; restr = cfg['restr']
    inp = f"{N} {I} {O} {int(bcc)} {int(out)} {int(norm)} {len(restr)}\n"
    inp += "\n".join(" ".join(repr(x) for x in row) for row in data) + "\n"
    inp += "\n".join(" ".join(repr(x) for x in row) for row in restr) + "\n"
    res = subprocess.run([sys.argv[3]], input=inp, capture_output=True, text=True, check=True).stdout.split('\n')
    R = [None]; INV = [None]
    for line in res:
        if line.startswith('R '): R.append([float(x) for x in line.split()[1:]])
        elif line.startswith('INV '): INV.append(float(line.split()[1]))
    n = V + (2 if bcc else 0)
    # With restrictions and scaling the LP divides every variable column by
    # the larger of 1e-5 and the variable's largest value: its slacks are in
    # those units, the report's in the data's.
    escala = [1.0] * V
    if restr and norm:
        escala = [max([1e-5] + [abs(float(row[k])) for row in data]) for k in range(V)]
    S = [None]*(N+1); Iv = [None]*(N+1); C = [None]*(N+1); Cn = [None]*(N+1)
    for k in range(1, N+1):
        z = R[k][0]; dd = INV[k]
        if out:
            S[k] = 0.0 if z == 0 else -1/z; Iv[k] = dd
        else:
            S[k] = z; Iv[k] = 0.0 if dd == 0 else -1/dd
        C[k] = (S[k] - Iv[k] + 1) / 2
    M = -1.0
    for k in range(1, N+1):
        if C[k] > M: M = C[k]
    if M < 1e-6: M = 1e-6
    for k in range(1, N+1): Cn[k] = C[k] / M
    dmu = cfg['dmus']; var = cfg['vars']
    Dd = 6
    L = []
    L.append("Dados originais do arquivo: " + cfg['arquivo'])
    L.append("")
    L.append("Resultados utilizando o modelo " + ("BCC, orientação " if bcc else "CCR, orientação ") + ("output" if out else "input"))
    L.append("")
    if restr:
        L.append("Utilizando restrição aos pesos:")
        if norm: L.append("(Atenção: variáveis normalizadas)")
        for row in restr:
            t = ""
            for k in range(V):
                w = row[k]
                if w == 0: continue
                t += ("+ " if w > 0 else " ") + fmt(w, 8, Dd, dec, th) + " " + var[k] + " "
            L.append(t + ">= 0")
        L.append("")
    L.append("Eficiências"); L.append("-"*16)
    L.append("DMU\tPadrão\tInvertida\tComposta\tComposta*")
    for i in range(1, N+1):
        L.append(dmu[i-1] + "".join("\t" + fmt(x, 8, Dd, dec, th) for x in (S[i], Iv[i], C[i], Cn[i])))
    L.append(""); L.append("\t\t\t\t*Eficiência normalizada"); L.append("")
    L.append("Pesos das Variáveis "); L.append("-"*30)
    h = "DMU\t" + "".join("Peso " + var[k] + "\t" for k in range(V))
    if bcc: h += " v0  " if out else " u0  "
    L.append(h)
    for i in range(1, N+1):
        t = dmu[i-1] + "\t" + "".join(fmt(R[i][k], 8, Dd+2, dec, th) + "\t" for k in range(1, V+1))
        if bcc: t += fmt(R[i][V+1] - R[i][V+2], 8, Dd+2, dec, th)
        L.append(t)
    L.append("")
    L.append("Alvos "); L.append("-"*8); L.append("")
    for i in range(1, N+1):
        e = fmt(S[i], 18, 6, dec, th); e = e + " " * (10 - len(e))
        L.append(dmu[i-1] + "   (eficiência:" + e + ")")
        L.append("")
        L.append("Variável\tAtual\tRadial\tFolga\tAlvo")
        z = R[i][0]
        for k in range(1, V+1):
            x = float(data[i-1][k-1]); s = R[i][n + N + k] * escala[k-1]
            if k <= I:
                rad = x if out else z * x; alvo = rad - s
            else:
                rad = -z * x if out else x; alvo = rad + s
            L.append(var[k-1] + "".join("\t" + fmt(v, 20, Dd, dec, th) for v in (x, rad, s, alvo)) + "\t")
        L.append("")
    L.append("Benchmarks "); L.append("-"*18); L.append("")
    # A benchmark: the efficiency with 6 decimals reads back as exactly 1.
    bench = [i for i in range(1, N+1) if fmt(S[i], 18, 6, dec, th) == fmt(1, 18, 6, dec, th)]
    L.append("DMU\t" + "".join(dmu[i-1] + "\t" for i in bench))
    for j in range(1, N+1):
        L.append(dmu[j-1] + "\t" + "".join(fmt(R[j][n + i], 12, Dd+2, dec, th) + "\t" for i in bench))
    text = "".join(l + "\r\n" for l in L)
    open(sys.argv[2], 'wb').write(text.encode('cp1252'))

main()
